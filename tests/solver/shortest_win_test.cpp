// The shortest win: what the solver calls the shortest is a win, and no game of fewer ticks wins
// (checked by a brute force over every key sequence, which the solver does not use).
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "maze/maze_file.h"
#include "solver/solver.h"
#include "support/brute_force.h"
#include "support/maze_picture.h"

namespace {

std::string hardMaze(const std::string& name) {
  const auto path =
      std::filesystem::path(PEBBRIX_SOURCE_DIR) / "tests" / "solver" / "hard" / (name + ".maz");
  std::string text, error;
  if (!readWholeFile(path.string(), text, error)) ADD_FAILURE() << error;
  return text;
}

SolverLimits shortestLimits() {
  SolverLimits limits;
  limits.seconds = 30;
  limits.memoryBytes = std::size_t{256} << 20;
  limits.shortest = true;
  return limits;
}

// Small mazes whose first win found by the guided searches is longer than the shortest.
class ShortestWin : public ::testing::TestWithParam<const char*> {};

TEST_P(ShortestWin, IsAWinAndNothingShorterWins) {
  const std::string text = hardMaze(GetParam());
  const std::uint32_t seed = 1;
  const SolverResult result = solveMaze(text, GetParam(), seed, shortestLimits());
  ASSERT_EQ(result.answer, SolverAnswer::Found) << result.why.english;
  ASSERT_TRUE(result.provenShortest) << result.why.english;
  std::uint32_t wonAt = 0;
  ASSERT_TRUE(replayWins(text, seed, result.input, &wonAt));
  EXPECT_EQ(wonAt, result.ticks);
  const int ticks = static_cast<int>(result.ticks);
  EXPECT_EQ(brute::bruteForce(text, seed, ticks - 1, 50000), brute::BruteForce::NoWin);
  EXPECT_EQ(brute::bruteForce(text, seed, ticks, 50000), brute::BruteForce::Won);
}

INSTANTIATE_TEST_SUITE_P(HardSet, ShortestWin,
                         ::testing::Values("03-diamond-through-two-walls", "04-lava-seed",
                                           "12-falling-order", "20-push-bomb-down",
                                           "22-devil-blast-door"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(ShortestWin, OfAMazeNothingWinsIsNone) {
  // The door is walled off beside a devil sealed in its room: the blast it could set off never
  // comes, which only trying every state shows.
  const std::string text = mazText({"==========",
                                    "=P..*.#D#=",
                                    "=.....###=",
                                    "=.....#E#=",
                                    "=========="},
                                   1);
  const SolverResult result = solveMaze(text, "sealed", 1, shortestLimits());
  EXPECT_EQ(result.answer, SolverAnswer::NotWinnable) << result.why.english;
}

}  // namespace
