// The search over bigger moves (walks, pushes, digs, waits): on mazes whose wins need a push at
// the moment a creature passes, or a long way between the rooms, it wins alone, its keys win
// through the frame loop, and it finds the same win every time (the fresh-maze generator relies
// on a repeatable solver).
#include "solver/macro_search.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/session.h"
#include "maze/maze_file.h"
#include "support/sample_maze.h"

namespace {

struct Outcome {
  SearchEnd end = SearchEnd::Running;
  std::vector<SolverKey> input;
  std::uint32_t tick = 0;
};

Outcome searchAlone(const std::string& text) {
  World root;
  GameSession session(root);
  std::string error;
  EXPECT_TRUE(session.loadMazeText(text, "maze", error)) << error;
  session.start(1);
  SearchControl control;
  // A guard against a search that never ends, not a measure of speed: these take well under a
  // second.
  control.deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  MacroSearch search(root, 5000, std::size_t{256} << 20, 3, control);
  Outcome out;
  while ((out.end = search.run(1000)) == SearchEnd::Running) {
  }
  out.input = search.winningInput();
  out.tick = search.winningTick();
  return out;
}

class MacroWin : public ::testing::TestWithParam<const char*> {};

// Mazes kept for this test (once in the collection): tests/solver/macro.
std::string macroMaze(const std::string& name) {
  const auto path =
      std::filesystem::path(PEBBRIX_SOURCE_DIR) / "tests" / "solver" / "macro" / (name + ".maz");
  std::string text, error;
  if (!readWholeFile(path.string(), text, error)) ADD_FAILURE() << error;
  return text;
}

TEST_P(MacroWin, IsFoundAloneAndWinsThroughTheFrameLoopTheSameEveryTime) {
  const std::string text = macroMaze(GetParam());
  const Outcome first = searchAlone(text);
  ASSERT_EQ(first.end, SearchEnd::Won);
  std::uint32_t tick = 0;
  ASSERT_TRUE(replayWins(text, 1, first.input, &tick));
  EXPECT_EQ(tick, first.tick);

  const Outcome again = searchAlone(text);
  EXPECT_EQ(again.input, first.input);
}

// A stone pushed onto a butterfly as it passes; a devil crushed to open a vault; a stone for the
// butterfly, then a bomb for the wall, in that order.
INSTANTIATE_TEST_SUITE_P(Mazes, MacroWin,
                         ::testing::Values("butterfly-garden", "devil-shafts",
                                           "fire-and-wings"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(MacroSearch, WithTooLittleMemoryDoesNotStart) {
  World root;
  GameSession session(root);
  std::string error;
  ASSERT_TRUE(session.loadMazeText(sampleMazeText("01-first-steps"), "maze", error)) << error;
  session.start(1);
  SearchControl control;
  control.deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  MacroSearch search(root, 5000, std::size_t{1} << 20, 3, control);
  EXPECT_EQ(search.run(1000), SearchEnd::OutOfMemory);
  EXPECT_TRUE(search.winningInput().empty());
}

}  // namespace
