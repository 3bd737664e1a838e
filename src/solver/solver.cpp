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

#include "game/session.h"
#include "solver/portfolio.h"
#include "solver/position_search.h"
#include "solver/run_searches.h"
#include "solver/search.h"

namespace {

using Clock = std::chrono::steady_clock;

// A game as the board window starts it: loaded, prepared and started through a session.
bool startedGame(World& g, const std::string& mazeText, const std::string& name,
                 std::uint32_t seed, std::string& error) {
  GameSession session(g);
  if (!session.loadMazeText(mazeText, name, error)) return false;  // loaded and prepared
  session.start(seed);
  return true;
}

// What a "cannot be won" that drew on lava adds: it holds for this seed.
SolverReason seedNote(std::uint32_t seed) {
  return {"; the lava draws on the seed, so this holds for seed " + std::to_string(seed),
          "; lawa rośnie losowo, więc to dotyczy ziarna losowania " + std::to_string(seed)};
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
  return wholeReplayWins(mazeText, solverReplay(input, seed, 0), seed, wonAtTick);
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
  return runPortfolio(
      start, root, limits, cancel, progress,
      [&](const std::vector<SolverKey>& input, std::uint32_t* tick) {
        return replayWins(mazeText, seed, input, tick);
      },
      seedNote(seed));
}

// The shortest win: two kinds of search at once. Guided searches, as above, find wins quickly;
// after each one a new guided search starts that cuts every game as long as the best win known.
// A breadth-first search over every state (nothing merged) takes the states in the order of their
// tick: the first win it finds is a shortest one, and when it runs out of states below the best
// win known, that win is the shortest. What the searches share, and the turns they take.
struct ShortestWin {
  ShortestWin(Clock::time_point start, const World& root, const std::string& mazeText,
              std::uint32_t seed, const SolverLimits& limits, const std::atomic<bool>* cancel)
      : start(start), root(root), mazeText(mazeText), seed(seed), limits(limits),
        cancel(cancel), guided(options(limits, false)), breadth(options(limits, true)),
        whole(root, breadth, control) {
    control.cancel = cancel;
    control.stopOnWin = false;
    control.deadline = start + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(limits.seconds));
  }

  static SearchOptions options(const SolverLimits& limits, bool breadthFirst) {
    SearchOptions o;
    o.mergeDugCells = !breadthFirst;
    o.breadthFirst = breadthFirst;
    o.maxTicks = limits.maxTicks;
    o.memoryBytes = limits.memoryBytes / 2;
    return o;
  }

  // A win a search reports counts once it has been replayed through a game session.
  bool offer(const Search& s) {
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
  }

  // Guided searches one after the other, each cutting what the last one's win made too long;
  // with `breadthSearch`, turn about with it (one thread for both).
  void guidedTurns(const StopFlag& stop, std::exception_ptr& failure, Search* breadthSearch) {
    try {
      std::unique_ptr<Search> search;
      bool guiding = true;
      for (std::uint32_t restarts = 0; !stop.requested() && !control.shouldStop();) {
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
  }

  void breadthTurns(const StopFlag& stop, std::exception_ptr& failure) {
    try {
      while (!stop.requested() && whole.run(256) == SearchEnd::Running) {
      }
    } catch (...) {
      failure = std::current_exception();
    }
  }

  void settle() {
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
  }

  // Once every search has stopped.
  SolverResult answer() const {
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
      result.why = exploredEverything(root, whole.states(), seedNote(seed));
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

  const Clock::time_point start;
  const World& root;
  const std::string& mazeText;
  const std::uint32_t seed;
  const SolverLimits& limits;
  const std::atomic<bool>* const cancel;
  SearchControl control;
  SearchOptions guided, breadth;
  std::mutex bestLock;
  std::vector<SolverKey> bestInput;
  std::uint32_t bestTicks = 0;
  bool proven = false, breadthOutOfMemory = false;
  std::exception_ptr failures[2];
  Search whole;
};

SolverResult shortestWin(Clock::time_point start, const World& root, const std::string& mazeText,
                         std::uint32_t seed, const SolverLimits& limits,
                         const std::atomic<bool>* cancel,
                         const std::function<void(const SolverProgress&)>& progress) {
  ShortestWin s(start, root, mazeText, seed, limits, cancel);
  Clock::time_point lastReport = start;
  auto report = [&] {
    if (!progress || Clock::now() - lastReport < std::chrono::milliseconds(250)) return;
    lastReport = Clock::now();
    progress({s.control.states.load(), secondsSince(start)});
  };
  if (limits.threads >= 2) {
    // The breadth-first search and the guided ones at once, until the breadth-first one ends.
    std::atomic<bool> breadthDone{false};
    runSearches({[&](const StopFlag& stop) {
                   s.breadthTurns(stop, s.failures[1]);
                   s.settle();
                   breadthDone = true;
                 },
                 [&](const StopFlag& stop) { s.guidedTurns(stop, s.failures[0], nullptr); }},
                [&] {
                  report();
                  if (!breadthDone && !s.control.shouldStop()) return true;
                  s.control.stop = true;  // every search, before they are asked to stop
                  return false;
                });
    s.control.stop = true;
  } else {
    const StopFlag never;
    s.guidedTurns(never, s.failures[0], &s.whole);
    s.settle();
  }
  return s.answer();
}

}  // namespace
