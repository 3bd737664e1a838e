// A hint: the solver's searches started from a position in a running game, and the way a win
// takes from there, both played through a game session that goes on from the position.
#include "solver/position_search.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>

#include "game/session.h"
#include "rules/player.h"
#include "solver/guidance.h"
#include "solver/portfolio.h"

namespace {

using Clock = std::chrono::steady_clock;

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
  SolverLimits fromHere = limits;
  fromHere.shortest = false;
  return runPortfolio(
      start, position, fromHere, cancel, progress,
      [&](const std::vector<SolverKey>& input, std::uint32_t* tick) {
        return positionWins(position, input, tick);
      },
      {"; the lava grows at random, so this holds for this game's draw",
       "; lawa rośnie losowo, więc to dotyczy tej gry"});
}

// Plays `input` on from a copy of `position` through a game session, each key in the frame that
// runs its tick; `ticked` sees the world before and after every tick.
template <typename Ticked>
bool play(const World& position, const std::vector<SolverKey>& input, Ticked ticked,
          std::uint32_t* wonAtTick) {
  World g = position;
  GameSession session(g);
  std::uint32_t lastTick = g.ticksRun;
  for (const SolverKey& k : input) lastTick = std::max(lastTick, k.tick);
  session.continueWatching(solverReplay(input, 0, 0));
  World before = g;
  while (session.running()) {
    const GameSession::Frame frame = session.runFrame();
    if (!frame.failure.empty()) return false;
    if (frame.ticked) {
      ticked(before, g);
      before = g;
    }
    // A key's step is taken in the tick after it: past that, no key of the input can win.
    if (!g.gameOver && g.ticksRun > lastTick + 1) session.quit();
  }
  if (!session.won()) return false;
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

std::uint32_t lastReplayTick(const Replay& replay) {
  std::uint32_t last = replay.ticks.value_or(0);
  for (const ReplayEvent& e : replay.events) last = std::max(last, e.tick);
  return last;
}

bool positionAfterReplay(const std::string& mazeText, const std::string& name,
                         const Replay& replay, std::uint32_t seed, ReplayPosition& where,
                         std::string& error) {
  World g;
  GameSession session(g);
  if (!session.loadMazeText(mazeText, name, error)) return false;
  const std::uint32_t last = lastReplayTick(replay);
  session.startWatching(replay, seed);
  bool failed = false;
  while (session.running() && g.ticksRun < last)
    failed = !session.runFrame().failure.empty() || failed;
  where.world = g;
  where.tick = g.ticksRun;
  if (failed)
    where.end = ReplayEnd::Failed;
  else if (gameWon(g))
    where.end = ReplayEnd::Won;
  else if (!g.playerAlive)
    where.end = ReplayEnd::Died;
  else if (!session.running())
    where.end = ReplayEnd::Quit;
  else
    where.end = ReplayEnd::Playing;
  return true;
}

Replay continuedReplay(const Replay& given, const std::vector<SolverKey>& keys,
                       std::uint32_t seed, std::uint32_t ticks) {
  Replay whole = given;
  whole.seed = seed;
  whole.ticks = ticks;
  for (const SolverKey& k : keys)
    whole.events.push_back(
        {.tick = k.tick, .frame = kReplayFrames, .kind = ReplayEvent::Kind::Key, .key = k.key});
  return whole;
}

bool wholeReplayWins(const std::string& mazeText, const Replay& replay, std::uint32_t seed,
                     std::uint32_t* wonAtTick) {
  World g;
  GameSession session(g);
  std::string error;
  if (!session.loadMazeText(mazeText, "replay", error)) return false;
  std::uint32_t lastTick = 0;
  for (const ReplayEvent& e : replay.events) lastTick = std::max(lastTick, e.tick);
  session.startWatching(replay, seed);
  while (session.running()) {
    if (!session.runFrame().failure.empty()) return false;
    // A key's step is taken in the tick after it: past that, no event of the replay can win.
    if (!g.gameOver && g.ticksRun > lastTick + 1) session.quit();
  }
  if (!session.won()) return false;
  // The game ends in the tick that wins it.
  if (wonAtTick) *wonAtTick = g.ticksRun;
  return true;
}
