// A hint: the searches of the solver started from a position in a running game.
#include "solver/position_search.h"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <exception>
#include <new>

#include "game/session.h"
#include "rules/player.h"
#include "rules/tick.h"
#include "solver/guidance.h"
#include "solver/search.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Nothing in flight: no move planned, no claim, no impact, the player standing. Then the cells
// say all there is, as they do at a maze's start, and the quick proofs hold for them.
bool atRest(const World& g) {
  for (int x = 0; x <= g.maxX; ++x)
    for (int y = 0; y <= g.maxY; ++y)
      if (g.motion.at(x, y) || g.claims.at(x, y) || g.impact.at(x, y)) return false;
  return NoStepFlags(g) && !g.pushWaiting;
}

// What the quick proofs can say about the position: they count from a maze's start, so they are
// asked about the diamonds still needed, and only while the door is shut and the world at rest.
SolverReason quickProof(const World& position) {
  if (position.doorOpen || position.diamondsCollected >= position.diamondsToCollect ||
      !atRest(position))
    return {};
  World rest = position;
  rest.diamondsToCollect =
      static_cast<std::uint16_t>(position.diamondsToCollect - position.diamondsCollected);
  rest.diamondsCollected = 0;
  return whyNeverWinnable(rest);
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

SolverResult search(Clock::time_point start, const World& position, const SolverLimits& limits,
                    const std::atomic<bool>* cancel,
                    const std::function<void(const SolverProgress&)>& progress) {
  SolverResult result;
  if (position.gameOver || !position.playerAlive) {
    result.answer = SolverAnswer::NotWinnable;
    result.why = {"the game is over", "gra się skończyła"};
    return result;
  }
  const SolverReason never = quickProof(position);
  if (!never.empty()) {
    result.answer = SolverAnswer::NotWinnable;
    result.why = never;
    result.seconds = secondsSince(start);
    return result;
  }

  SearchControl control;
  control.cancel = cancel;
  control.deadline = start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(limits.seconds));
  // The solver's three searches, taking turns on this one thread: two that take far-off dug
  // cells for grass, and the exact one, whose running out of states proves the game lost.
  SearchOptions nearWalls, farWalls, exact;
  nearWalls.mergeDugCells = farWalls.mergeDugCells = true;
  nearWalls.wallCost = 12;
  farWalls.wallCost = 30;
  for (SearchOptions* o : {&nearWalls, &farWalls, &exact}) {
    o->maxTicks = position.ticksRun + limits.maxTicks;
    o->memoryBytes = limits.memoryBytes / 3;
  }
  Search first(position, nearWalls, control);
  Search second(position, farWalls, control);
  Search whole(position, exact, control);
  struct Share {
    Search* search;
    std::uint64_t expansions;
  };
  const Share shares[] = {{&first, 64}, {&second, 64}, {&whole, 32}};
  Clock::time_point lastReport = start;
  std::exception_ptr failure;
  try {
    for (bool any = true; any;) {
      any = false;
      for (const Share& share : shares) {
        if (share.search->end() != SearchEnd::Running) continue;
        if (share.search->run(share.expansions) == SearchEnd::Exhausted &&
            share.search == &whole && !whole.cutByTicks())
          control.stop = true;
        any = true;
      }
      if (progress && Clock::now() - lastReport >= std::chrono::milliseconds(250)) {
        lastReport = Clock::now();
        progress({control.states.load(), secondsSince(start)});
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }

  result.states = control.states.load();
  result.seconds = secondsSince(start);
  for (const Search* s : {&first, &second, &whole}) {
    if (s->end() != SearchEnd::Won) continue;
    std::vector<SolverKey> input = s->winningInput();
    std::uint32_t tick = 0;
    if (positionWins(position, input, &tick)) {
      result.answer = SolverAnswer::Found;
      result.input = std::move(input);
      result.ticks = tick;
      return result;
    }
  }
  result.answer = SolverAnswer::NotFound;
  if (failure) {
    result.why = failureReason(failure);
  } else if (whole.end() == SearchEnd::Exhausted && !whole.cutByTicks()) {
    result.answer = SolverAnswer::NotWinnable;
    result.why = {"every state the keys can reach from here was explored and none wins",
                  "sprawdziłem wszystkie stany, do których gracz może stąd dojść, i żaden nie "
                  "wygrywa"};
  } else if (cancel && cancel->load()) {
    result.cancelled = true;
    result.why = {"cancelled", "przerwano"};
  } else if (whole.end() == SearchEnd::OutOfMemory) {
    result.why = {"the memory limit was reached", "zabrakło pamięci"};
  } else {
    result.why = {"the time limit was reached", "upłynął czas na szukanie"};
  }
  return result;
}

// Plays `input` from a copy of `position`; `step` sees the world before and after every tick.
template <typename Step>
bool play(const World& position, const std::vector<SolverKey>& input, Step step,
          std::uint32_t* wonAtTick) {
  World g = position;
  Report report;
  std::uint32_t lastTick = g.ticksRun;
  for (const SolverKey& k : input) lastTick = std::max(lastTick, k.tick);
  std::size_t next = 0;
  // A key's step is taken in the tick after it: past that, no key of the input can win.
  while (!g.gameOver && g.ticksRun <= lastTick + 1) {
    const std::uint32_t tick = g.ticksRun + 1;
    for (; next < input.size() && input[next].tick <= tick; ++next)
      if (input[next].tick == tick) FormKeyDown(g, report, input[next].key);
    const World before = g;
    RunTick(g, report);
    report.clear();
    step(before, g);
  }
  if (!gameWon(g)) return false;
  if (wonAtTick) *wonAtTick = g.ticksRun;
  return true;
}

}  // namespace

SolverResult solvePosition(const World& position, const SolverLimits& limits,
                           const std::atomic<bool>* cancel,
                           const std::function<void(const SolverProgress&)>& progress) {
  const Clock::time_point start = Clock::now();
  try {
    return search(start, position, limits, cancel, progress);
  } catch (...) {
    SolverResult result;
    result.why = failureReason(std::current_exception());
    result.seconds = secondsSince(start);
    return result;
  }
}

bool positionWins(const World& position, const std::vector<SolverKey>& input,
                  std::uint32_t* wonAtTick) {
  return play(position, input, [](const World&, const World&) {}, wonAtTick);
}

std::vector<HintStep> hintPath(const World& position, const std::vector<SolverKey>& input,
                               std::size_t most) {
  std::vector<HintStep> path;
  play(
      position, input,
      [&](const World& before, const World& after) {
        if (path.size() >= most) return;
        const int dx = after.playerX - before.playerX, dy = after.playerY - before.playerY;
        if (std::abs(dx) + std::abs(dy) != 1) return;
        const int direction = dx == 1 ? 1 : dy == -1 ? 2 : dx == -1 ? 3 : 4;
        path.push_back({before.playerX, before.playerY, direction});
      },
      nullptr);
  return path;
}
