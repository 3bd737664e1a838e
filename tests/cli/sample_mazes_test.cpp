// The mazes shipped beside the program, one folder per set under data/Maze: each reads without
// warnings and is won by the recorded input at the same place under tests/solutions/ (replays;
// mazes with lava carry their seed in a "seed N" line, the others must be won whatever the seed);
// each set's titles.txt names the set and every maze in it, and nothing else.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "game/replay.h"

namespace {

namespace fs = std::filesystem;

const fs::path kMazes = fs::path(PEBBRIX_SOURCE_DIR) / "data" / "Maze";
const fs::path kSolutions = fs::path(PEBBRIX_SOURCE_DIR) / "tests" / "solutions";

// Every maze as "set/name", in playing order.
std::vector<std::string> mazeNames() {
  std::vector<std::string> names;
  if (fs::is_directory(kMazes))
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kMazes))
      if (e.path().extension() == ".maz")
        names.push_back(e.path().lexically_relative(kMazes).replace_extension().generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> setFolders() {
  std::vector<std::string> sets;
  for (const fs::directory_entry& e : fs::directory_iterator(kMazes))
    if (e.is_directory()) sets.push_back(e.path().filename().string());
  std::sort(sets.begin(), sets.end());
  return sets;
}

struct Solution {
  bool found = false;
  Replay replay;
  std::string error;
  std::uint32_t lastTick = 0;
};

Solution readSolution(const fs::path& file) {
  Solution s;
  s.found = fs::exists(file);
  if (s.found && readReplayFile(file.string(), s.replay, s.error) && !s.replay.events.empty())
    s.lastTick = s.replay.events.back().tick;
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

TEST(SampleMazes, AHundredMazesInEightSetsOfTenToFifteenAndNoneOutside) {
  EXPECT_GE(mazeNames().size(), 100u);
  EXPECT_GE(setFolders().size(), 8u);
  std::map<std::string, int> perSet;
  for (const std::string& name : mazeNames()) {
    const auto slash = name.find('/');
    EXPECT_NE(slash, std::string::npos) << name << " lies outside every set";
    if (slash != std::string::npos) ++perSet[name.substr(0, slash)];
  }
  for (const std::string& set : setFolders()) {
    EXPECT_GE(perSet[set], 10) << set;
    EXPECT_LE(perSet[set], 15) << set;
  }
}

// titles.txt: the set's title on its first line, then "file-name Title of the maze" for each maze
// (the name without .maz); "#" starts a comment line.
TEST(SampleMazes, EverySetTitlesItselfAndEachOfItsMazes) {
  for (const std::string& set : setFolders()) {
    std::ifstream in(kMazes / set / "titles.txt");
    ASSERT_TRUE(in) << set << " has no titles.txt";
    std::string line, setTitle;
    std::map<std::string, std::string> titles;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      if (setTitle.empty()) {
        setTitle = line;
        continue;
      }
      const auto space = line.find(' ');
      ASSERT_NE(space, std::string::npos) << set << ": " << line;
      EXPECT_TRUE(titles.emplace(line.substr(0, space), line.substr(space + 1)).second)
          << set << ": " << line << " twice";
    }
    EXPECT_FALSE(setTitle.empty()) << set;
    std::set<std::string> mazes;
    for (const fs::directory_entry& e : fs::directory_iterator(kMazes / set))
      if (e.path().extension() == ".maz") mazes.insert(e.path().stem().string());
    for (const std::string& maze : mazes) {
      EXPECT_TRUE(titles.count(maze)) << set << "/" << maze << " has no title";
      for (char c : maze)  // file names stay plain ASCII; the titles carry the Polish
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-') << set << "/" << maze;
    }
    for (const auto& [maze, title] : titles) {
      EXPECT_TRUE(mazes.count(maze)) << set << "/titles.txt names " << maze << ", which is no maze";
      EXPECT_FALSE(title.empty()) << set << "/" << maze;
    }
  }
}

// ideas.txt: "file-name One sentence" for each maze of the set, the idea it is built around.
TEST(SampleMazes, AnIdeasFileGivesEveryMazeOfItsSetOneSentence) {
  for (const std::string& set : setFolders()) {
    std::ifstream in(kMazes / set / "ideas.txt");
    ASSERT_TRUE(in) << set << " has no ideas.txt";
    std::map<std::string, std::string> ideas;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      const auto space = line.find(' ');
      ASSERT_NE(space, std::string::npos) << set << ": " << line;
      EXPECT_TRUE(ideas.emplace(line.substr(0, space), line.substr(space + 1)).second)
          << set << ": " << line << " twice";
    }
    std::set<std::string> mazes;
    for (const fs::directory_entry& e : fs::directory_iterator(kMazes / set))
      if (e.path().extension() == ".maz") mazes.insert(e.path().stem().string());
    for (const std::string& maze : mazes)
      EXPECT_GT(ideas[maze].size(), 10u) << set << "/" << maze << " has no idea line";
    EXPECT_EQ(ideas.size(), mazes.size()) << set << "/ideas.txt names a maze that is not there";
  }
}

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
  ASSERT_EQ(solution.error, "");
  // Without lava the maze has no chance in it, so the same input must win under any seed; a maze
  // with lava is run with the seed its solution names.
  std::vector<std::string> seeds = {""};
  if (!solution.replay.seed) seeds = {"1", "2026", "4294967295"};
  for (const std::string& seed : seeds) {
    std::vector<std::string> args = {"run", mazeFile(GetParam()), "--input", input.string(),
                                      "--ticks", std::to_string(solution.lastTick + 600)};
    if (!seed.empty()) args.insert(args.end(), {"--seed", seed});
    std::ostringstream out, err;
    ASSERT_EQ(runCli(args, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "") << "the seed comes from the file or the command line";
    EXPECT_TRUE(hasLine(out.str(), "message Gratulacje !"))
        << "seed " << (seed.empty() ? "from the file" : seed) << ", not won; the game ended with:\n"
        << out.str();
  }
}

// The par of each maze: the fewest ticks of a win known. A shorter win than the maze's replay,
// found by the solver, is kept under tests/pars/ and must win in exactly that par.
std::map<std::string, std::uint32_t> setPars(const std::string& set) {
  std::map<std::string, std::uint32_t> pars;
  std::ifstream in(kMazes / set / "pars.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    std::uint32_t ticks = 0;
    if (fields >> name >> ticks) pars[name] = ticks;
  }
  return pars;
}

TEST_P(SampleMaze, AShorterWinKeptForItsParWinsInThatPar) {
  const fs::path name(GetParam());
  const auto pars = setPars(name.parent_path().string());
  ASSERT_TRUE(pars.count(name.filename().string())) << "no par for " << GetParam();
  const fs::path input = fs::path(PEBBRIX_SOURCE_DIR) / "tests" / "pars" / (GetParam() + ".in");
  if (!fs::exists(input)) return;  // the par is that of the replay under tests/solutions
  const Solution win = readSolution(input);
  ASSERT_EQ(win.error, "");
  ASSERT_TRUE(win.replay.ticks);
  EXPECT_EQ(*win.replay.ticks, pars.at(name.filename().string()));
  std::ostringstream out, err;
  ASSERT_EQ(runCli({"run", mazeFile(GetParam()), "--input", input.string()}, out, err), 0)
      << err.str();
  EXPECT_TRUE(hasLine(out.str(), "message Gratulacje !")) << out.str();
  // The status line after the last tick: "tick N  diamonds A/B  door open  won  game over".
  const std::string status = "\ntick " + std::to_string(*win.replay.ticks) + "  ";
  const std::size_t at = out.str().find(status);
  ASSERT_NE(at, std::string::npos) << out.str();
  EXPECT_NE(out.str().find("  won", at), std::string::npos) << out.str();
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleMaze, ::testing::ValuesIn(mazeNames()), testName);

}  // namespace
