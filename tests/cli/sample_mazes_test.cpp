// The sample mazes shipped beside the program: each reads without warnings and is won by the
// recorded input in tests/solutions/ (keys by tick; mazes with lava name their seed in a
// "# seed N" comment line, the others must be won whatever the seed).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli.h"

namespace {

namespace fs = std::filesystem;

const fs::path kMazes = fs::path(PEBBRIX_SOURCE_DIR) / "data" / "Maze";
const fs::path kSolutions = fs::path(PEBBRIX_SOURCE_DIR) / "tests" / "solutions";

std::vector<std::string> mazeNames() {
  std::vector<std::string> names;
  if (fs::is_directory(kMazes))
    for (const fs::directory_entry& e : fs::directory_iterator(kMazes))
      if (e.path().extension() == ".maz") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Solution {
  bool found = false;
  bool hasSeed = false;
  unsigned long seed = 0;
  unsigned long lastTick = 0;
};

Solution readSolution(const fs::path& file) {
  Solution s;
  std::ifstream in(file);
  if (!in) return s;
  s.found = true;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (first == "#") {
      std::string key;
      if (words >> key && key == "seed" && words >> s.seed) s.hasSeed = true;
      continue;
    }
    if (first[0] == '#') continue;
    s.lastTick = std::max(s.lastTick, std::stoul(first));
  }
  return s;
}

std::string mazeFile(const std::string& name) { return (kMazes / (name + ".maz")).string(); }

bool hasLine(const std::string& text, const std::string& wanted) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == wanted) return true;
  }
  return false;
}

TEST(SampleMazes, AtLeastTwelveAreShipped) { EXPECT_GE(mazeNames().size(), 12u); }

class SampleMaze : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleMaze, ReadsWithoutWarnings) {
  std::ostringstream out, err;
  ASSERT_EQ(runCli({"check", mazeFile(GetParam())}, out, err), 0) << err.str();
  EXPECT_TRUE(hasLine(out.str(), "no warnings")) << out.str();
}

TEST_P(SampleMaze, IsWonByItsRecordedInput) {
  const fs::path input = kSolutions / (GetParam() + ".in");
  const Solution solution = readSolution(input);
  ASSERT_TRUE(solution.found) << "no solution file " << input;
  // Without lava the maze has no chance in it, so the same input must win under any seed.
  std::vector<unsigned long> seeds = {solution.seed};
  if (!solution.hasSeed) seeds = {1, 2026, 4294967295UL};
  for (unsigned long seed : seeds) {
    std::ostringstream out, err;
    const std::string ticks = std::to_string(solution.lastTick + 600);
    ASSERT_EQ(runCli({"run", mazeFile(GetParam()), "--input", input.string(), "--seed",
                      std::to_string(seed), "--ticks", ticks},
                     out, err),
              0)
        << err.str();
    EXPECT_TRUE(hasLine(out.str(), "message Gratulacje !"))
        << "seed " << seed << ", not won; the game ended with:\n"
        << out.str();
  }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleMaze, ::testing::ValuesIn(mazeNames()), testName);

}  // namespace
