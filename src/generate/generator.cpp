// Building candidates from a seed and keeping the first the solver wins. Everything random comes
// from one generator of our own (splitmix64), never from the standard library's distributions,
// whose results differ between library versions: the same seed gives the same bytes anywhere.
#include "generate/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/seams.h"
#include "game/session.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"
#include "solver/solver.h"
#include "world/report.h"

namespace {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n - 1 (n > 0).
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // True with chance percent / 100.
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_;
};

struct Candidate {
  MazeFile maze;
};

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

// One candidate: a field of grass inside the border, with walls, hollows, stones and diamonds,
// and, the harder the maze is meant to be, more of them and creatures and bombs. `level` sets
// how much there is; `asked`, the difficulty asked for, which kinds may come: butterflies from 2,
// devils and bombs from 3, as the help promises, whatever level a candidate is built at. The
// player starts near the top left, the door waits in the bottom right quarter.
Candidate buildCandidate(Random& random, int width, int height, int level, int asked) {
  Candidate c;
  MazeFile& m = c.maze;
  m.maxX = static_cast<std::uint8_t>(width - 1);
  m.maxY = static_cast<std::uint8_t>(height - 1);
  m.grid.fill(m.maxX, m.maxY, tile::Grass);
  for (int x = 0; x < width; ++x) {
    m.grid.set(x, 0, tile::BorderWall);
    m.grid.set(x, height - 1, tile::BorderWall);
  }
  for (int y = 0; y < height; ++y) {
    m.grid.set(0, y, tile::BorderWall);
    m.grid.set(width - 1, y, tile::BorderWall);
  }
  const int inner = (width - 2) * (height - 2);
  auto randomCell = [&](int& x, int& y) {
    x = 1 + random.below(width - 2);
    y = 1 + random.below(height - 2);
  };
  // Wall runs, some with a gap.
  const int walls = inner / 40 + random.below(2 + level);
  for (int i = 0; i < walls; ++i) {
    int x, y;
    randomCell(x, y);
    const bool across = random.chance(60);
    const int length = 3 + random.below(std::max(2, (across ? width : height) / 3));
    for (int k = 0; k < length; ++k) {
      const int cx = across ? x + k : x, cy = across ? y : y + k;
      if (cx >= width - 1 || cy >= height - 1) break;
      m.grid.set(cx, cy, tile::Wall);
    }
  }
  auto scatter = [&](std::uint8_t code, int count) {
    for (int i = 0; i < count; ++i) {
      int x, y;
      randomCell(x, y);
      m.grid.set(x, y, code);
    }
  };
  scatter(tile::Empty, inner / 12);
  const int stones = inner * (5 + 3 * level + random.below(6)) / 100;
  scatter(tile::Stone, stones);
  const int diamonds = 4 + level * 2 + random.below(4 + inner / 40);
  scatter(tile::Diamond, diamonds);
  // Creatures in hollows of their own, and bombs, from the middle levels on.
  auto hollowWith = [&](std::uint8_t code) {
    int x, y;
    randomCell(x, y);
    const int length = std::min(width - 2 - x, 2 + random.below(4));
    for (int k = 0; k < length; ++k) m.grid.set(x + k, y, tile::Empty);
    m.grid.set(x, y, code);
  };
  const int kinds = std::min(level, asked);
  if (kinds >= 2 && random.chance(30 + 15 * level))
    for (int i = 1 + random.below(level); i > 0; --i) hollowWith(tile::Butterfly);
  if (kinds >= 3 && random.chance(20 + 10 * level))
    for (int i = 1 + random.below(level - 1); i > 0; --i) hollowWith(tile::Devil);
  if (kinds >= 3 && random.chance(30 + 10 * level)) scatter(tile::Bomb, 1 + random.below(level));

  // The player near the top left on a cleared cell, the door in the bottom right quarter.
  const int px = 1 + random.below(std::max(1, (width - 2) / 4));
  const int py = 1 + random.below(std::max(1, (height - 2) / 4));
  m.grid.set(px, py, tile::Player);
  if (py + 1 < height - 1 && m.grid.at(px, py + 1) != tile::Wall) m.grid.set(px, py + 1, tile::Grass);
  if (py > 1) m.grid.set(px, py - 1, tile::Grass);  // nothing falls on the player at the start
  const int dx = width - 2 - random.below(std::max(1, (width - 2) / 4));
  const int dy = height - 2 - random.below(std::max(1, (height - 2) / 4));
  m.grid.set(dx, dy, tile::ExitDoor);

  int onField = 0;
  for (int x = 1; x < width - 1; ++x)
    for (int y = 1; y < height - 1; ++y) onField += m.grid.at(x, y) == tile::Diamond;
  m.quota = std::max(1, onField * (40 + 10 * level + random.below(20)) / 100);
  return c;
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
  for (int k = 0; k < request.candidates; ++k) {
    if (cancel && *cancel) break;
    Random random((std::uint64_t{request.seed} << 20) ^ (static_cast<std::uint64_t>(k) * 0x2545F4914F6CDD1Dull) ^
                  static_cast<std::uint64_t>(width * 100 + height) << 8 ^ level);
    // Candidates try the levels around the one asked for; the solver says which they are.
    const int built = std::clamp(level + random.below(3) - 1, 1, 5);
    const Candidate candidate = buildCandidate(random, width, height, built, level);
    const std::string text = formatMaze(candidate.maze);
    const std::uint32_t lavaSeed = static_cast<std::uint32_t>(random.next());
    std::atomic<bool> stop{false};
    const SolverResult result = solveMaze(
        text, "candidate", lavaSeed, limits, &stop, [&](const SolverProgress& progress) {
          if (progress.states > request.statesPerCandidate || (cancel && *cancel)) stop = true;
        });
    if (result.answer != SolverAnswer::Found || result.states > request.statesPerCandidate)
      continue;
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
