// The searches of one solve on two threads (or taking turns on one): those that keep every state
// apart are the only ones whose running out of states proves anything.
#include "solver/portfolio.h"

#include <new>

#include "maze/tiles.h"
#include "solver/macro_search.h"
#include "solver/run_searches.h"
#include "solver/search.h"

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool hasLava(const World& g) {
  for (int x = 1; x < g.maxX; ++x)
    for (int y = 1; y < g.maxY; ++y)
      if (g.cells.at(x, y) == tile::Lava || g.cells.at(x, y) == tile::LavaSeed) return true;
  return false;
}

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

SolverReason exploredEverything(const World& root, std::uint64_t states,
                                const SolverReason& lavaNote) {
  const std::string count = std::to_string(states);
  SolverReason why{"every state the keys can reach was explored (" + count +
                       (states == 1 ? " state" : " states") + ") and none wins",
                   "sprawdziłem wszystkie stany, do których gracz może dojść (" + count +
                       "), i żaden nie wygrywa"};
  if (hasLava(root)) {
    why.english += lavaNote.english;
    why.polish += lavaNote.polish;
  }
  return why;
}

namespace {

// Four searches: two that take far-off dug cells for grass and differ in how much a wall in the
// way counts, and two that keep every state apart, the only ones whose running out of states
// proves anything: one guided as the others are, and one breadth-first, which finds short wins
// that need a moment the guided searches pass by (a creature to wait for, a diamond that is
// bait). And two over bigger moves (walks to diamonds, pushes, digs, waits), which look far ahead
// on large mazes: one that nearly always takes the most promising position, and one that takes
// every third position by fewest ticks, which finds the pushes that need their moment.
struct Portfolio {
  Portfolio(const World& root, const SolverLimits& limits, SearchControl& control)
      : first(root, options(limits, root, true, 12, false), control),
        second(root, options(limits, root, true, 30, false), control),
        whole(root, options(limits, root, false, 12, false), control),
        wide(root, options(limits, root, false, 12, true), control),
        walks(root, root.ticksRun + limits.maxTicks, limits.memoryBytes / 6, 16, control),
        timedWalks(root, root.ticksRun + limits.maxTicks, limits.memoryBytes / 6, 3, control) {}

  static SearchOptions options(const SolverLimits& limits, const World& root, bool merge,
                               std::uint32_t wallCost, bool breadthFirst) {
    SearchOptions o;
    o.mergeDugCells = merge;
    o.wallCost = wallCost;
    o.breadthFirst = breadthFirst;
    o.maxTicks = root.ticksRun + limits.maxTicks;
    o.memoryBytes = limits.memoryBytes / 6;
    return o;
  }
  // The exact search that has seen every state, once one has.
  static bool provedAll(const Search& s) {
    return s.end() == SearchEnd::Exhausted && !s.cutByTicks();
  }
  bool exact(const Search* s) const { return s == &whole || s == &wide; }

  Search first, second, whole, wide;
  MacroSearch walks, timedWalks;
};

struct Share {
  Search* search;
  std::uint64_t expansions;  // in one turn
};

// Once every search has stopped: the first win found that `check` confirms, into `result`.
bool confirmedWin(const Portfolio& p, const WinCheck& check, SolverResult& result) {
  std::vector<std::vector<SolverKey>> wins;
  for (const Search* s : {&p.first, &p.second, &p.whole, &p.wide})
    if (s->end() == SearchEnd::Won) wins.push_back(s->winningInput());
  for (const MacroSearch* s : {&p.walks, &p.timedWalks})
    if (s->end() == SearchEnd::Won) wins.push_back(s->winningInput());
  for (std::vector<SolverKey>& input : wins) {
    std::uint32_t tick = 0;
    if (check(input, &tick)) {
      result.answer = SolverAnswer::Found;
      result.input = std::move(input);
      result.ticks = tick;
      return true;
    }
  }
  return false;
}

// Once every search has stopped without a win: the answer and why, into `result`.
void whyNoWin(const Portfolio& p, const std::exception_ptr (&failures)[2], const World& root,
              const SolverLimits& limits, const std::atomic<bool>* cancel,
              const SolverReason& lavaNote, SolverResult& result) {
  result.answer = SolverAnswer::NotFound;
  for (const std::exception_ptr& failure : failures)
    if (failure) {
      result.why = failureReason(failure);
      return;
    }
  if (Portfolio::provedAll(p.whole) || Portfolio::provedAll(p.wide)) {
    result.answer = SolverAnswer::NotWinnable;
    const std::uint64_t seen =
        Portfolio::provedAll(p.whole) ? p.whole.states() : p.wide.states();
    result.why = exploredEverything(root, seen, lavaNote);
    return;
  }
  if (cancel && cancel->load()) {
    result.cancelled = true;
    result.why = {"cancelled", "przerwano"};
  } else if (p.whole.end() == SearchEnd::Exhausted || p.wide.end() == SearchEnd::Exhausted) {
    const std::string ticks = std::to_string(limits.maxTicks);
    result.why = {"no win within " + ticks + " ticks",
                  "żadna gra do " + ticks + " taktów nie kończy się wygraną"};
  } else if (p.whole.end() == SearchEnd::OutOfMemory || p.wide.end() == SearchEnd::OutOfMemory) {
    result.why = {"the memory limit was reached", "zabrakło pamięci"};
  } else {
    result.why = {"the time limit was reached", "upłynął czas na szukanie"};
  }
}

}  // namespace

SolverResult runPortfolio(Clock::time_point start, const World& root, const SolverLimits& limits,
                          const std::atomic<bool>* cancel,
                          const std::function<void(const SolverProgress&)>& progress,
                          const WinCheck& check, const SolverReason& lavaNote) {
  SearchControl control;
  control.cancel = cancel;
  control.deadline = start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(limits.seconds));
  Portfolio p(root, limits, control);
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
                       std::uint64_t walkerTicks, bool reports, const StopFlag& stop,
                       std::exception_ptr& failure) {
    try {
      for (bool any = true; any && !stop.requested();) {
        any = false;
        for (const Share& share : shares) {
          if (!running(*share.search)) continue;
          share.search->run(share.expansions);
          // Every reachable state seen and none wins: nothing else can find a win. A search's
          // state is read only by the thread that runs it, until both threads are done.
          if (p.exact(share.search) && Portfolio::provedAll(*share.search)) control.stop = true;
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
  // to themselves when there are two. On one thread, where every search shares the time, a third
  // of that: there the other searches are the ones for small mazes.
  const std::uint64_t walkTicks = limits.threads >= 2 ? 960 : 320;
  const bool large = (root.maxX - 1) * (root.maxY - 1) > 2000;
  std::exception_ptr failures[2];
  if (limits.threads >= 2) {
    // The first search (or only the walks, on a large maze) and the rest, at once.
    runSearches(
        {[&](const StopFlag& stop) {
           if (large)
             runShares({}, &p.walks, walkTicks, false, stop, failures[0]);
           else
             runShares({{&p.first, 64}}, &p.walks, walkTicks, false, stop, failures[0]);
         },
         [&](const StopFlag& stop) {
           runShares({{&p.second, 96}, {&p.whole, 32}, {&p.wide, 32}}, &p.timedWalks, 960, false,
                     stop, failures[1]);
         }},
        [&] {
          report();
          return true;
        });
  } else {
    const StopFlag never;
    runShares({{&p.first, 64}, {&p.second, 64}, {&p.whole, 32}, {&p.wide, 32}}, &p.walks,
              walkTicks, true, never, failures[0]);
  }

  SolverResult result;
  result.states = control.states.load();
  result.seconds = secondsSince(start);
  if (!confirmedWin(p, check, result))
    whyNoWin(p, failures, root, limits, cancel, lavaNote, result);
  return result;
}
