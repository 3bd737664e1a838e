// The solver's answers on thousands of random small mazes, checked by means it does not use:
// "not winnable" against a brute-force search over every key sequence up to a horizon, "found"
// by playing its input through pebbrix-cli run.
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/replay.h"
#include "maze/tiles.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace {

// Cases to try: many in an ordinary build, fewer under the sanitizers (PEBBRIX_PROPERTY_CASES).
int caseCount() {
  if (const char* v = std::getenv("PEBBRIX_PROPERTY_CASES")) return std::atoi(v);
  return 10000;
}

// A random maze of at most 8 x 6 inner cells. Most cells are drawn from the tiles that make
// games, weighted so that many mazes can be won; a few are any code at all, the border ring too.
std::string randomMaze(std::mt19937& r) {
  const int maxX = 2 + static_cast<int>(r() % 8), maxY = 2 + static_cast<int>(r() % 6);
  struct Weighted {
    std::uint8_t code;
    int weight;
  };
  static const Weighted kTiles[] = {
      {tile::Empty, 30},         {tile::Grass, 20},      {tile::Wall, 8},
      {tile::Diamond, 14},       {tile::Stone, 14},      {tile::MagicWall, 5},
      {tile::Butterfly, 4},      {tile::Devil, 3},       {tile::Bomb, 4},
      {tile::Lava, 1},           {tile::LavaSeed, 1},    {tile::BorderWall, 2},
      {tile::ExitDoor, 1},       {tile::Player, 1},      {tile::HitButterfly, 1},
      {tile::BurstingButterfly, 1}, {tile::PrimedBomb, 1}, {tile::DetonatingBomb, 1},
      {tile::Fire, 1},           {0, 2},  // 0 stands for any code from 0 to 255
  };
  int total = 0;
  for (const Weighted& w : kTiles) total += w.weight;
  auto draw = [&]() -> std::uint8_t {
    int pick = static_cast<int>(r() % static_cast<unsigned>(total));
    for (const Weighted& w : kTiles) {
      if (pick < w.weight) return w.code == 0 ? static_cast<std::uint8_t>(r() % 256) : w.code;
      pick -= w.weight;
    }
    return tile::Empty;
  };
  std::vector<std::vector<std::uint8_t>> grid(maxX + 1, std::vector<std::uint8_t>(maxY + 1));
  for (int x = 0; x <= maxX; ++x)
    for (int y = 0; y <= maxY; ++y) {
      const bool ring = x == 0 || y == 0 || x == maxX || y == maxY;
      grid[x][y] = ring && r() % 25 != 0 ? tile::BorderWall : draw();
    }
  auto innerCell = [&](std::uint8_t code) {
    grid[1 + r() % (maxX - 1)][1 + r() % (maxY - 1)] = code;
  };
  if (r() % 20 != 0) innerCell(tile::ExitDoor);
  if (r() % 20 != 0) innerCell(tile::Player);
  const int quotas[] = {1, 1, 1, 2, 2, 3, 4, 0, 7, -1};
  std::ostringstream text;
  text << maxX << ' ' << maxY << ' ' << quotas[r() % 10] << '\n';
  for (int x = 0; x <= maxX; ++x) {
    for (int y = 0; y <= maxY; ++y) text << (y ? " " : "") << int(grid[x][y]);
    text << '\n';
  }
  return text.str();
}

// How far the brute force looks: every key sequence of this many ticks.
constexpr int kHorizon = 40;

TEST(SolverProperty, NotWinnableHasNoWinAndFoundWinsThroughRun) {
  const int cases = caseCount();
  std::mt19937 r(20261216);
  TempFolder folder;
  const std::string mazePath = (folder.path() / "random.maz").string();
  const std::string inputPath = (folder.path() / "random.in").string();
  SolverLimits limits;
  // Small mazes are settled in far fewer ticks; the tick limit keeps each search short.
  limits.seconds = 0.05;
  limits.maxTicks = 80;
  limits.threads = 1;
  limits.memoryBytes = std::size_t{64} << 20;
  int found = 0, notWinnable = 0, notFound = 0, bad = 0, bruteChecked = 0;
  for (int i = 0; i < cases; ++i) {
    const std::string text = randomMaze(r);
    const std::uint32_t seed = r();
    const SolverResult result = solveMaze(text, "random", seed, limits);
    switch (result.answer) {
      case SolverAnswer::BadMaze: ++bad; break;
      case SolverAnswer::NotFound: ++notFound; break;
      case SolverAnswer::NotWinnable: {
        ++notWinnable;
        const brute::BruteForce answer = brute::bruteForce(text, seed, kHorizon, 1500);
        bruteChecked += answer == brute::BruteForce::NoWin;
        ASSERT_NE(answer, brute::BruteForce::Won) << "called not winnable (" << result.why.english
                                     << ") with seed " << seed << ":\n" << text;
        break;
      }
      case SolverAnswer::Found: {
        ++found;
        std::ofstream(mazePath) << text;
        std::ofstream(inputPath) << formatReplay(solverReplay(result.input, seed, 0));
        const CliResult run = cli({"run", mazePath, "--input", inputPath});
        ASSERT_NE(run.out.find("message Gratulacje !\n"), std::string::npos)
            << "found a win that run does not play, seed " << seed << ":\n" << text
            << "input:\n" << formatReplay(solverReplay(result.input, seed, 0)) << run.err;
        break;
      }
    }
  }
  EXPECT_EQ(bad, 0);
  // The mazes are made so that both answers that claim something are common.
  EXPECT_GT(found, cases / 20);
  EXPECT_GT(notWinnable, cases / 20);
  std::cout << cases << " mazes: " << found << " found, " << notWinnable << " not winnable ("
            << bruteChecked << " checked to " << kHorizon << " ticks), " << notFound << " not found\n";
}

}  // namespace
