// Building candidates from a seed and keeping the first the solver wins.
#include "generate/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/seams.h"
#include "game/session.h"
#include "maze/maze_file.h"
#include "generate/shapes.h"
#include "solver/solver.h"
#include "world/report.h"

namespace {

constexpr int kCandidatesPerShape = 4;

// Which of the game's mechanics a game uses, from what its ticks report.
class MechanicsSeen : public GameEvents {
 public:
  void report(GameEvent event, int, int) override {
    switch (event) {
      case GameEvent::Push: push_ = true; break;
      case GameEvent::ButterflyBursts: burst_ = true; break;
      case GameEvent::Blast: blast_ = true; break;
      case GameEvent::LavaGrows: lava_ = true; break;
      default: break;
    }
  }
  int kinds() const { return push_ + burst_ + blast_ + lava_; }

 private:
  bool push_ = false, burst_ = false, blast_ = false, lava_ = false;
};

// The mechanics the win uses: pushes, bursts, blasts, lava; watched through a game session as
// the windows play it.
int mechanicsOfWin(const std::string& mazeText, const Replay& win) {
  World world;
  GameSession session(world);
  MechanicsSeen seen;
  session.setListener(&seen);
  std::string error;
  if (!session.loadMazeText(mazeText, "candidate", error)) return 0;
  session.startWatching(win, win.seed.value_or(0));
  while (session.running()) session.runFrame();
  return seen.kinds();
}

}  // namespace

int measuredDifficulty(std::uint64_t states, std::uint32_t ticks, int width, int height,
                       int mechanics) {
  // Effort: each doubling of the states explored above a thousand counts a third of a level;
  // length: a win longer than one and a half times the field's width and height together counts
  // up to two levels; every mechanic the win uses beyond the first half a level.
  const double effort = std::max(0.0, std::log2(static_cast<double>(std::max<std::uint64_t>(states, 1))) - 10) / 3;
  const double length = std::min(2.0, std::max(0.0, ticks / double(width + height) - 1.5) / 1.5);
  const double kinds = std::max(0, mechanics - 1) * 0.5;
  const int level = 1 + static_cast<int>(std::floor(effort + length + kinds));
  return std::clamp(level, 1, 5);
}

GeneratedMaze generateMaze(const GeneratorRequest& request, const std::atomic<bool>* cancel) {
  GeneratedMaze best;
  const int width = std::clamp(request.width, 4, kMaxMaxX + 1);
  const int height = std::clamp(request.height, 4, kMaxMaxY + 1);
  const int level = std::clamp(request.difficulty, 1, 5);
  SolverLimits limits;
  limits.threads = 1;       // one search: the same states in the same order every time
  limits.seconds = 600;     // the budget is counted in states; this is only a last guard
  limits.maxTicks = 3000;
  limits.memoryBytes = std::size_t{512} << 20;
  // Harder mazes take the solver longer: their candidates get more of the budget each, and so
  // fewer are tried.
  const std::uint64_t budget =
      request.statesPerCandidate * static_cast<std::uint64_t>(2 + level) / 4;
  // The seed chooses the shape; when its first candidates miss, the next shape takes over, so that
  // one shape that suits the size or difficulty badly cannot use up the seed.
  const int firstShape =
      static_cast<int>(Random(request.seed * 0x9E3779B97F4A7C15ull).below(kShapes));
  std::uint64_t spent = 0;
  for (int k = 0; k < request.candidates && spent < request.statesInAll; ++k) {
    if (cancel && *cancel) break;
    Random random((std::uint64_t{request.seed} << 20) ^ (static_cast<std::uint64_t>(k) * 0x2545F4914F6CDD1Dull) ^
                  static_cast<std::uint64_t>(width * 100 + height) << 8 ^ level);
    // Candidates are built at the level asked for or the one above, as a win tends to measure a
    // little easier than its maze was built; the solver says which they are.
    const int built = std::clamp(level + random.below(2), 1, 5);
    const Shape shape = static_cast<Shape>((firstShape + k / kCandidatesPerShape) % kShapes);
    const std::string text =
        formatMaze(buildCandidate(shape, random, width, height, built, level));
    const std::uint32_t lavaSeed = static_cast<std::uint32_t>(random.next());
    std::atomic<bool> stop{false};
    const SolverResult result = solveMaze(
        text, "candidate", lavaSeed, limits, &stop, [&](const SolverProgress& progress) {
          if (progress.states > budget || (cancel && *cancel)) stop = true;
        });
    const bool won = result.answer == SolverAnswer::Found && result.states <= budget;
    // Counted, never timed: how far past its budget a search ran depends on the machine.
    spent += won ? result.states : budget;
    if (!won) continue;
    Replay win = solverReplay(result.input, lavaSeed, result.ticks);
    const int measured = measuredDifficulty(result.states, result.ticks, width, height,
                                            mechanicsOfWin(text, win));
    if (!best.found || std::abs(measured - level) < std::abs(best.difficulty - level)) {
      best.found = true;
      best.mazeText = text;
      best.win = std::move(win);
      best.difficulty = measured;
      best.states = result.states;
      best.candidate = k;
    }
    if (measured == level) break;
  }
  if (!best.found) {
    const bool cancelled = cancel && *cancel;
    best.why = cancelled ? "cancelled" : "no candidate of this seed was won within the budget";
    best.whyPolish = cancelled ? "przerwane"
                               : "żadnego labiryntu z tego ziarna nie udało się wygrać w limicie";
  }
  return best;
}
