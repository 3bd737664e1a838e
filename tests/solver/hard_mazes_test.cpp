// Small mazes made to be hard for the solver: a stone pushed or dropped onto a creature at the
// right moment, objects falling in a given order, a bomb set off where it opens a vault, magic
// walls, lava, diamonds that are bait. Each comes with a replay that wins it; the solver must
// find a win of its own for every one, within a modest budget.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/replay.h"
#include "maze/maze_file.h"
#include "solver/solver.h"

namespace {

const std::filesystem::path kHard =
    std::filesystem::path(PEBBRIX_SOURCE_DIR) / "tests" / "solver" / "hard";

// The mazes in name order; under the sanitizers only the first PEBBRIX_HARD_MAZES of them.
std::vector<std::string> hardMazes() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(kHard))
    if (e.path().extension() == ".maz") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  if (const char* v = std::getenv("PEBBRIX_HARD_MAZES"))
    names.resize(std::min<std::size_t>(names.size(), std::strtoul(v, nullptr, 10)));
  return names;
}

std::vector<SolverKey> keysOf(const Replay& replay) {
  std::vector<SolverKey> keys;
  for (const ReplayEvent& e : replay.events)
    if (e.kind == ReplayEvent::Kind::Key) keys.push_back({e.tick, e.key});
  return keys;
}

class HardMaze : public ::testing::TestWithParam<std::string> {};

TEST_P(HardMaze, IsWonByItsReplayAndSolved) {
  const std::filesystem::path maze = kHard / (GetParam() + ".maz");
  std::string text, error;
  ASSERT_TRUE(readWholeFile(maze.string(), text, error)) << error;
  Replay replay;
  ASSERT_TRUE(readReplayFile((kHard / (GetParam() + ".in")).string(), replay, error)) << error;
  const std::uint32_t seed = replay.seed.value_or(1);
  ASSERT_TRUE(replayWins(text, seed, keysOf(replay))) << "the recorded win no longer wins";

  SolverLimits limits;
  limits.seconds = 20;  // each is found within about 2 s on a 2-core machine
  limits.memoryBytes = std::size_t{512} << 20;
  const SolverResult result = solveMaze(text, GetParam(), seed, limits);
  ASSERT_EQ(result.answer, SolverAnswer::Found) << result.why.english;
  EXPECT_TRUE(replayWins(text, seed, result.input));
}

INSTANTIATE_TEST_SUITE_P(Set, HardMaze, ::testing::ValuesIn(hardMazes()), [](const auto& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
