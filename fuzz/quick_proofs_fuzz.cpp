// Fuzz target: any bytes as a small maze for the solver. Whenever it answers "not winnable",
// from a quick proof or from a search that ran out of states, a brute-force search over every key
// sequence up to a horizon must find no win; whenever it answers "found", its input must win.
//
// The bytes: the width, the height, the quota, four bytes of seed, then the cells column by
// column (a byte below 128 picks a tile that makes games, any other is that code itself).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "maze/tiles.h"
#include "solver/solver.h"
#include "support/brute_force.h"

namespace {
constexpr std::uint8_t kTiles[] = {
    tile::Empty,     tile::Empty,     tile::Grass,      tile::Wall,         tile::Diamond,
    tile::Diamond,   tile::Stone,     tile::Stone,      tile::MagicWall,    tile::Butterfly,
    tile::Devil,     tile::Bomb,      tile::Lava,       tile::LavaSeed,     tile::BorderWall,
    tile::ExitDoor,  tile::Player,    tile::HitButterfly, tile::BurstingButterfly,
    tile::PrimedBomb, tile::DetonatingBomb, tile::Fire,
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 7) return 0;
  const int maxX = 2 + data[0] % 8, maxY = 2 + data[1] % 6;
  const int quota = data[2] % 6;
  const std::uint32_t seed = data[3] | data[4] << 8 | data[5] << 16 | std::uint32_t{data[6]} << 24;
  std::size_t at = 7;
  std::ostringstream text;
  text << maxX << ' ' << maxY << ' ' << quota << '\n';
  for (int x = 0; x <= maxX; ++x) {
    for (int y = 0; y <= maxY; ++y) {
      const std::uint8_t b = at < size ? data[at++] : 0;
      const std::uint8_t code = b < 128 ? kTiles[b % sizeof kTiles] : b;
      text << (y ? " " : "") << int(code);
    }
    text << '\n';
  }
  const std::string maze = text.str();

  SolverLimits limits;
  limits.seconds = 0.01;
  limits.maxTicks = 60;
  limits.threads = 1;
  limits.memoryBytes = std::size_t{16} << 20;
  const SolverResult result = solveMaze(maze, "fuzz", seed, limits);
  if (result.answer == SolverAnswer::BadMaze) std::abort();  // every such text reads
  if (result.answer == SolverAnswer::Found && !replayWins(maze, seed, result.input)) std::abort();
  if (result.answer == SolverAnswer::NotWinnable &&
      brute::bruteForce(maze, seed, 40, 1500) == brute::BruteForce::Won)
    std::abort();
  return 0;
}
