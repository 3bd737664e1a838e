// The solver's front: reads the maze, proves what can be proved at a glance, runs its searches on
// two threads (those that keep every state apart are the only ones whose running out of states
// proves anything), and checks a win through a game session.
#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <stop_token>
#include <thread>

#include "game/session.h"
#include "maze/tiles.h"
#include "solver/macro_search.h"
#include "solver/search.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A game as the board window starts it: loaded, prepared and started through a session.
bool startedGame(World& g, const std::string& mazeText, const std::string& name,
                 std::uint32_t seed, std::string& error) {
  GameSession session(g);
  if (!session.loadMazeText(mazeText, name, error)) return false;  // loaded and prepared
  session.start(seed);
  return true;
}

bool hasLava(const World& g) {
  for (int x = 1; x < g.maxX; ++x)
    for (int y = 1; y < g.maxY; ++y)
      if (g.cells.at(x, y) == tile::Lava || g.cells.at(x, y) == tile::LavaSeed) return true;
  return false;
}


// What a search that failed with `failure` answers: "not found", and why.
SolverReason failureReason(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return {"out of memory", "zabrakło pamięci"};
  } catch (const std::exception& e) {
    return {std::string("the search failed: ") + e.what(),
            std::string("szukanie przerwał błąd: ") + e.what()};
  } catch (...) {
    return {"the search failed", "szukanie przerwał błąd"};
  }
}

SolverResult solve(Clock::time_point start, const std::string& mazeText, const std::string& name,
                   std::uint32_t seed, const SolverLimits& limits,
                   const std::atomic<bool>* cancel,
                   const std::function<void(const SolverProgress&)>& progress);

SolverResult shortestWin(Clock::time_point start, const World& root, const std::string& mazeText,
                         std::uint32_t seed, const SolverLimits& limits,
                         const std::atomic<bool>* cancel,
                         const std::function<void(const SolverProgress&)>& progress);

}  // namespace

bool replayWins(const std::string& mazeText, std::uint32_t seed,
                const std::vector<SolverKey>& input, std::uint32_t* wonAtTick) {
  World g;
  GameSession session(g);
  std::string error;
  if (!session.loadMazeText(mazeText, "replay", error)) return false;  // loaded and prepared
  std::uint32_t lastTick = 0;
  for (const SolverKey& k : input) lastTick = std::max(lastTick, k.tick);
  session.startWatching(solverReplay(input, seed, 0), seed);
  while (session.running()) {
    if (!session.runFrame().failure.empty()) return false;
    // A key's step is taken in the tick after it: past that, no key of the input can win.
    if (!g.gameOver && g.ticksRun > lastTick + 1) session.quit();
  }
  if (!session.won()) return false;
  // The game ends in the tick that wins it.
  if (wonAtTick) *wonAtTick = g.ticksRun;
  return true;
}

Replay solverReplay(const std::vector<SolverKey>& input, std::uint32_t seed, std::uint32_t ticks) {
  Replay replay;
  replay.seed = seed;
  if (ticks > 0) replay.ticks = ticks;
  for (const SolverKey& k : input)
    replay.events.push_back(
        {.tick = k.tick, .frame = kReplayFrames, .kind = ReplayEvent::Kind::Key, .key = k.key});
  return replay;
}

SolverResult solveMaze(const std::string& mazeText, const std::string& name, std::uint32_t seed,
                       const SolverLimits& limits, const std::atomic<bool>* cancel,
                       const std::function<void(const SolverProgress&)>& progress) {
  const Clock::time_point start = Clock::now();
  try {
    return solve(start, mazeText, name, seed, limits, cancel, progress);
  } catch (...) {
    // Outside the searches (reading the maze, checking a win): an answer all the same.
    SolverResult result;
    result.why = failureReason(std::current_exception());
    result.seconds = secondsSince(start);
    return result;
  }
}

namespace {

SolverResult solve(Clock::time_point start, const std::string& mazeText, const std::string& name,
                   std::uint32_t seed, const SolverLimits& limits,
                   const std::atomic<bool>* cancel,
                   const std::function<void(const SolverProgress&)>& progress) {
  SolverResult result;
  World root;
  std::string error;
  if (!startedGame(root, mazeText, name, seed, error)) {
    result.answer = SolverAnswer::BadMaze;
    result.why = {error, error};
    return result;
  }
  const SolverReason never = whyNeverWinnable(root);
  if (!never.empty()) {
    result.answer = SolverAnswer::NotWinnable;
    result.why = never;
    result.seconds = secondsSince(start);
    return result;
  }
  if (limits.shortest) return shortestWin(start, root, mazeText, seed, limits, cancel, progress);

  SearchControl control;
  control.cancel = cancel;
  control.deadline = start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(limits.seconds));
  // Four searches: two that take far-off dug cells for grass and differ in how much a wall in the
  // way counts, and two that keep every state apart, the only ones whose running out of states
  // proves anything: one guided as the others are, and one breadth-first, which finds short wins
  // that need a moment the guided searches pass by (a creature to wait for, a diamond that is
  // bait). With two threads the first shares one with the walks search below; the other three
  // share the second, each exact one with a fifth of it.
  SearchOptions nearWalls, farWalls, exact, breadth;
  nearWalls.mergeDugCells = farWalls.mergeDugCells = true;
  nearWalls.wallCost = 12;
  farWalls.wallCost = 30;
  breadth.breadthFirst = true;
  for (SearchOptions* o : {&nearWalls, &farWalls, &exact, &breadth}) {
    o->maxTicks = limits.maxTicks;
    o->memoryBytes = limits.memoryBytes / 6;
  }
  Search first(root, nearWalls, control);
  Search second(root, farWalls, control);
  Search whole(root, exact, control);
  Search wide(root, breadth, control);
  // And two over bigger moves (walks to diamonds, pushes, digs, waits), which look far ahead on
  // large mazes: one that nearly always takes the most promising position, sharing the first
  // thread with the first search three parts to one, and one that takes every third position by
  // fewest ticks, which finds the pushes that need their moment, on the second thread with as
  // many ticks a turn.
  MacroSearch walks(root, limits.maxTicks, limits.memoryBytes / 6, 16, control);
  MacroSearch timedWalks(root, limits.maxTicks, limits.memoryBytes / 6, 3, control);
  // The exact search that has seen every state, once one has.
  auto provedAll = [](const Search& s) {
    return s.end() == SearchEnd::Exhausted && !s.cutByTicks();
  };

  struct Share {
    Search* search;
    std::uint64_t expansions;  // in one turn
  };
  auto running = [](const Search& s) { return s.end() == SearchEnd::Running; };
  Clock::time_point lastReport = start;
  auto report = [&] {
    if (!progress || Clock::now() - lastReport < std::chrono::milliseconds(250)) return;
    lastReport = Clock::now();
    progress({control.states.load(), secondsSince(start)});
  };
  // Takes turns at the searches of one thread until none runs or the thread is asked to stop.
  // A failure (running out of memory above all) stops every search and is kept for the answer.
  // `walker` runs `walkerTicks` ticks of the game in each round.
  auto runShares = [&](std::initializer_list<Share> shares, MacroSearch* walker,
                       std::uint64_t walkerTicks, bool reports, std::stop_token stop,
                       std::exception_ptr& failure) {
    try {
      for (bool any = true; any && !stop.stop_requested();) {
        any = false;
        for (const Share& share : shares) {
          if (!running(*share.search)) continue;
          share.search->run(share.expansions);
          // Every reachable state seen and none wins: nothing else can find a win. A search's
          // state is read only by the thread that runs it, until both threads are done.
          const bool exact = share.search == &whole || share.search == &wide;
          if (exact && provedAll(*share.search)) control.stop = true;
          any = true;
        }
        if (walker && walker->end() == SearchEnd::Running) {
          walker->run(walkerTicks);
          any = true;
        }
        if (reports) report();
      }
    } catch (...) {
      failure = std::current_exception();
      control.stop = true;
    }
  };
  // A turn of 64 states of the first search runs about 320 ticks. The walks get three times that,
  // since on the large mazes they find most wins. On a maze of more than 2,000 inner cells, where
  // a search that branches at every tick gets nowhere in seconds, the walks have the first thread
  // to themselves when there are two.
  // On one thread, where every search shares the time, a third of that: there the other
  // searches are the ones for small mazes.
  const std::uint64_t walkTicks = limits.threads >= 2 ? 960 : 320;
  const bool large = (root.maxX - 1) * (root.maxY - 1) > 2000;
  std::exception_ptr failures[2];
  if (limits.threads >= 2) {
    std::atomic<bool> helperDone{false};
    // Should this thread fail after all, leaving the scope asks the helper to stop and waits.
    std::jthread helper([&](std::stop_token stop) {
      runShares({{&second, 96}, {&whole, 32}, {&wide, 32}}, &timedWalks, 960, false, stop,
                failures[1]);
      helperDone = true;
    });
    if (large)
      runShares({}, &walks, walkTicks, true, {}, failures[0]);
    else
      runShares({{&first, 64}}, &walks, walkTicks, true, {}, failures[0]);
    while (!helperDone) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      report();
    }
  } else {
    runShares({{&first, 64}, {&second, 64}, {&whole, 32}, {&wide, 32}}, &walks, walkTicks, true,
              {}, failures[0]);
  }

  result.states = control.states.load();
  result.seconds = secondsSince(start);
  std::vector<std::vector<SolverKey>> wins;
  for (const Search* s : {&first, &second, &whole, &wide})
    if (s->end() == SearchEnd::Won) wins.push_back(s->winningInput());
  for (const MacroSearch* s : {&walks, &timedWalks})
    if (s->end() == SearchEnd::Won) wins.push_back(s->winningInput());
  for (std::vector<SolverKey>& input : wins) {
    std::uint32_t tick = 0;
    if (replayWins(mazeText, seed, input, &tick)) {
      result.answer = SolverAnswer::Found;
      result.input = std::move(input);
      result.ticks = tick;
      return result;
    }
  }
  result.answer = SolverAnswer::NotFound;
  for (const std::exception_ptr& failure : failures)
    if (failure) {
      result.why = failureReason(failure);
      return result;
    }
  if (provedAll(whole) || provedAll(wide)) {
    result.answer = SolverAnswer::NotWinnable;
    const std::uint64_t seen = provedAll(whole) ? whole.states() : wide.states();
    const std::string states = std::to_string(seen);
    result.why = {"every state the keys can reach was explored (" + states +
                      (seen == 1 ? " state" : " states") + ") and none wins",
                  "sprawdziłem wszystkie stany, do których gracz może dojść (" + states +
                      "), i żaden nie wygrywa"};
    if (hasLava(root)) {
      result.why.english +=
          "; the lava draws on the seed, so this holds for seed " + std::to_string(seed);
      result.why.polish +=
          "; lawa rośnie losowo, więc to dotyczy ziarna losowania " + std::to_string(seed);
    }
    return result;
  }
  if (cancel && cancel->load()) {
    result.cancelled = true;
    result.why = {"cancelled", "przerwano"};
  } else if (whole.end() == SearchEnd::Exhausted || wide.end() == SearchEnd::Exhausted) {
    const std::string ticks = std::to_string(limits.maxTicks);
    result.why = {"no win within " + ticks + " ticks",
                  "żadna gra do " + ticks + " taktów nie kończy się wygraną"};
  } else if (whole.end() == SearchEnd::OutOfMemory || wide.end() == SearchEnd::OutOfMemory) {
    result.why = {"the memory limit was reached", "zabrakło pamięci"};
  } else {
    result.why = {"the time limit was reached", "upłynął czas na szukanie"};
  }
  return result;
}

// The shortest win: two kinds of search at once. Guided searches, as above, find wins quickly;
// after each one a new guided search starts that cuts every game as long as the best win known.
// A breadth-first search over every state (nothing merged) takes the states in the order of their
// tick: the first win it finds is a shortest one, and when it runs out of states below the best
// win known, that win is the shortest.
SolverResult shortestWin(Clock::time_point start, const World& root, const std::string& mazeText,
                         std::uint32_t seed, const SolverLimits& limits,
                         const std::atomic<bool>* cancel,
                         const std::function<void(const SolverProgress&)>& progress) {
  SearchControl control;
  control.cancel = cancel;
  control.stopOnWin = false;
  control.deadline = start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(limits.seconds));
  SearchOptions guided, breadth;
  guided.mergeDugCells = true;
  breadth.breadthFirst = true;
  for (SearchOptions* o : {&guided, &breadth}) {
    o->maxTicks = limits.maxTicks;
    o->memoryBytes = limits.memoryBytes / 2;
  }

  std::mutex bestLock;
  std::vector<SolverKey> bestInput;
  std::uint32_t bestTicks = 0;
  bool proven = false, breadthOutOfMemory = false;
  // A win a search reports counts once it has been replayed through a game session.
  auto offer = [&](const Search& s) {
    std::vector<SolverKey> input = s.winningInput();
    std::uint32_t tick = 0;
    if (!replayWins(mazeText, seed, input, &tick)) return false;
    std::lock_guard<std::mutex> lock(bestLock);
    if (bestTicks == 0 || tick < bestTicks) {
      bestTicks = tick;
      bestInput = std::move(input);
      control.tickBound = std::min(control.tickBound.load(), tick);
    }
    return true;
  };
  // Guided searches one after the other, each cutting what the last one's win made too long;
  // with `breadthSearch`, turn about with it (one thread for both).
  auto guidedTurns = [&](std::stop_token stop, std::exception_ptr& failure,
                         Search* breadthSearch) {
    try {
      std::unique_ptr<Search> search;
      bool guiding = true;
      for (std::uint32_t restarts = 0; !stop.stop_requested() && !control.shouldStop();) {
        if (guiding && !search) {
          // Two weights of walls in the way, in turn.
          guided.wallCost = restarts++ % 2 == 0 ? 12 : 30;
          search = std::make_unique<Search>(root, guided, control);
        }
        if (guiding) {
          const SearchEnd end = search->run(64);
          if (end == SearchEnd::Won) offer(*search);
          // Having merged states, running out of them proves nothing: guiding is over.
          if (end == SearchEnd::Exhausted || end == SearchEnd::OutOfMemory) guiding = false;
          if (end != SearchEnd::Running) search.reset();
        }
        if (breadthSearch) {
          if (breadthSearch->run(64) != SearchEnd::Running) return;
        } else if (!guiding) {
          return;
        }
      }
    } catch (...) {
      failure = std::current_exception();
      control.stop = true;
    }
  };
  std::exception_ptr failures[2];
  Search whole(root, breadth, control);
  auto breadthTurns = [&](std::stop_token stop, std::exception_ptr& failure) {
    try {
      while (!stop.stop_requested() && whole.run(256) == SearchEnd::Running) {
      }
    } catch (...) {
      failure = std::current_exception();
    }
  };
  Clock::time_point lastReport = start;
  auto report = [&] {
    if (!progress || Clock::now() - lastReport < std::chrono::milliseconds(250)) return;
    lastReport = Clock::now();
    progress({control.states.load(), secondsSince(start)});
  };
  auto settle = [&] {
    // The breadth-first search has ended: its win is a shortest one, or having run out of
    // states it has shown that nothing shorter than the best win wins.
    if (whole.end() == SearchEnd::Won) {
      if (offer(whole)) proven = true;
    } else if (whole.end() == SearchEnd::Exhausted && !whole.cutByTicks()) {
      proven = true;
    } else if (whole.end() == SearchEnd::OutOfMemory) {
      breadthOutOfMemory = true;
    }
    if (proven) control.stop = true;
  };
  if (limits.threads >= 2) {
    std::atomic<bool> helperDone{false};
    std::jthread helper([&](std::stop_token stop) {
      breadthTurns(stop, failures[1]);
      settle();
      helperDone = true;
    });
    std::jthread guide([&](std::stop_token stop) { guidedTurns(stop, failures[0], nullptr); });
    while (!helperDone && !control.shouldStop()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      report();
    }
    control.stop = true;
  } else {
    guidedTurns({}, failures[0], &whole);
    settle();
  }

  SolverResult result;
  result.states = control.states.load();
  result.seconds = secondsSince(start);
  if (bestTicks > 0) {
    result.answer = SolverAnswer::Found;
    result.input = bestInput;
    result.ticks = bestTicks;
    result.provenShortest = proven;
  } else if (proven) {
    result.answer = SolverAnswer::NotWinnable;
    const std::string states = std::to_string(whole.states());
    result.why = {"every state the keys can reach was explored (" + states +
                      (whole.states() == 1 ? " state" : " states") + ") and none wins",
                  "sprawdziłem wszystkie stany, do których gracz może dojść (" + states +
                      "), i żaden nie wygrywa"};
    if (hasLava(root)) {
      result.why.english +=
          "; the lava draws on the seed, so this holds for seed " + std::to_string(seed);
      result.why.polish +=
          "; lawa rośnie losowo, więc to dotyczy ziarna losowania " + std::to_string(seed);
    }
    return result;
  }
  if (proven) return result;
  for (const std::exception_ptr& failure : failures)
    if (failure) {
      result.why = failureReason(failure);
      return result;
    }
  if (cancel && cancel->load()) {
    result.cancelled = true;
    result.why = {"cancelled", "przerwano"};
  } else if (whole.end() == SearchEnd::Exhausted) {
    const std::string ticks = std::to_string(limits.maxTicks);
    result.why = {"no win within " + ticks + " ticks", "żadna gra do " + ticks +
                                                           " taktów nie kończy się wygraną"};
  } else if (breadthOutOfMemory) {
    result.why = {"the memory limit was reached", "zabrakło pamięci"};
  } else {
    result.why = {"the time limit was reached", "upłynął czas na szukanie"};
  }
  return result;
}

}  // namespace
