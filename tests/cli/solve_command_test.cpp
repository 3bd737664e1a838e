// pebbrix-cli solve: the input it writes wins when run plays it, and its exit status tells the
// answer.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "support/cli_run.h"
#include "support/maze_picture.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

using Result = CliResult;

// The name may hold a subfolder, as in "1-pierwsze-kroki/01-first-steps". The path starts at
// PEBBRIX_SOURCE_DIR, so the tests find the mazes from any working directory.
std::string sampleMaze(const std::string& name) {
  return (fs::path(PEBBRIX_SOURCE_DIR) / "data" / "Maze" / (name + ".maz")).string();
}

// Gives the file's bytes unchanged. A file that cannot be opened gives an empty string, so the
// caller's check on the text fails instead of this function.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The whole line must match: "seed 20261" does not pass for "seed 2026". Only the newline is taken
// off, so a line ending in "\r\n" would not match either.
bool hasLine(const std::string& text, const std::string& wanted) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line == wanted) return true;
  return false;
}

// The small sample mazes, each solved in a moment; the large ones are timed in the benchmark.
class SolvedSample : public ::testing::TestWithParam<const char*> {};

TEST_P(SolvedSample, IsWonWhenRunPlaysTheSolversInput) {
  TempFolder temp;
  const std::string maze = sampleMaze(GetParam());
  const fs::path input = temp.path() / "solution.in";
  const Result solved = cli({"solve", maze, "--seed", "2026", "--out", input.string()});
  // Fatal, because everything below needs the file that a successful solve leaves at input.
  ASSERT_EQ(solved.status, 0) << solved.err;
  EXPECT_EQ(solved.out, "");
  // rfind with position 0 tries only the very start of the text, so this means "starts with".
  EXPECT_EQ(solved.err.rfind("found: wins at tick ", 0), 0u) << solved.err;
  const std::string text = readText(input);
  // The run below is given no --seed, so the seed of the solved game has to travel in the input
  // file.
  EXPECT_TRUE(hasLine(text, "seed 2026")) << text;

  const Result run = cli({"run", maze, "--input", input.string(), "--ticks", "5000"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The win is read from the game's own message; a status of 0 is not taken as proof of it.
  EXPECT_TRUE(hasLine(run.out, "message Gratulacje !")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(SampleMazes, SolvedSample,
                         ::testing::Values("1-pierwsze-kroki/01-first-steps",
                                           "1-pierwsze-kroki/02-mind-the-stones",
                                           "1-pierwsze-kroki/03-landslide",
                                           "1-pierwsze-kroki/04-push-on",
                                           "2-magia-i-stwory/05-magic-wall",
                                           "2-magia-i-stwory/06-butterfly-shafts",
                                           "2-magia-i-stwory/07-devils-below",
                                           "3-ogien-i-lawa/08-bomb-chains",
                                           "3-ogien-i-lawa/09-lava-pockets"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest takes only letters, digits and underscores in test names,
                           // and each must be unique. "2-magia-i-stwory/05-magic-wall" becomes
                           // "2_magia_i_stwory_05_magic_wall".
                           for (char& c : name)
                             if (c == '-' || c == '/') c = '_';
                           return name;
                         });

TEST(SolveCommand, WritesTheInputToStandardOutputWithoutOut) {
  TempFolder temp;
  const fs::path maze = temp.path() / "corridor.maz";
  // The stream is a temporary, so the file is flushed and closed at the semicolon, before solve
  // opens it.
  std::ofstream(maze, std::ios::binary) << mazText({"======", "=P*.E=", "======"}, 1);
  const Result r = cli({"solve", maze.string(), "--seed", "9"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(hasLine(r.out, "seed 9")) << r.out;
  // The corridor is one cell high and E lies to the right of P, so the first step can be named
  // without knowing how the search works.
  EXPECT_TRUE(hasLine(r.out, "1 right")) << r.out;
}

struct StatusCase {
  // Becomes part of the test's name unchanged, so it may hold only letters, digits and
  // underscores.
  const char* name;
  std::vector<std::string> rows;  // empty: no maze file at all
  int quota;
  std::vector<std::string> options;
  int status;
  const char* message;  // the start of what standard error says
};

class SolveStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(SolveStatus, TellsTheAnswer) {
  const StatusCase& c = GetParam();
  TempFolder temp;
  const fs::path maze = temp.path() / "maze.maz";
  // With no rows the path stays without a file, yet it is still passed to solve: that is the
  // MissingMaze case.
  if (!c.rows.empty()) std::ofstream(maze, std::ios::binary) << mazText(c.rows, c.quota);
  std::vector<std::string> args = {"solve", maze.string()};
  args.insert(args.end(), c.options.begin(), c.options.end());
  const Result r = cli(args);
  EXPECT_EQ(r.status, c.status) << r.err;
  // Looked for anywhere in the text, not just at its start: MissingMaze expects "maze.maz", which
  // comes at the end of a temporary path that differs from run to run.
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// E has a wall on all four sides, while both * lie in the open part with P. The quota of 2 can be
// met, so the closed-in door alone makes the maze unwinnable.
const std::vector<std::string> kWalledOffDoor = {
    "==========",
    "=P:*::*::=",
    "=::::::===",
    "=::::::=E=",
    "==========",
};
// P stands in column 1 and E in column 10, nine steps apart, and the win comes at tick 10. Five
// ticks are too few for it, and the --shortest test below relies on these same numbers.
const std::vector<std::string> kLongWalk = {
    "============",
    "=P::*:::::E=",
    "============",
};

// Status 6 claims that no win exists, while 5 only says that a limit came first: kLongWalk gives 5
// here and is won with more ticks. A maze that cannot be read gives 1 and a bad option 2. The
// option cases use a winnable maze, so that the option is the only fault.
const StatusCase kStatusCases[] = {
    {"NotWinnable", kWalledOffDoor, 2, {}, 6, "not winnable: "},
    {"NotFoundWithinTheTicks", kLongWalk, 1, {"--max-ticks", "5"}, 5,
     "not found: no win within 5 ticks"},
    {"MissingMaze", {}, 0, {}, 1, "maze.maz"},
    {"UnknownOption", kLongWalk, 1, {"--fast"}, 2, "unknown option \"--fast\""},
    {"ThreeThreads", kLongWalk, 1, {"--threads", "3"}, 2, "--threads takes 1 or 2"},
    {"NoTime", kLongWalk, 1, {"--time-limit", "0"}, 2, "--time-limit takes"},
    {"TooLittleMemory", kLongWalk, 1, {"--memory", "8"}, 2, "--memory takes"},
};

INSTANTIATE_TEST_SUITE_P(Answers, SolveStatus, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolveCommand, ShortestSaysTheWinIsTheShortestOnceNothingShorterWins) {
  TempFolder temp;
  const fs::path maze = temp.path() / "walk.maz";
  std::ofstream(maze, std::ios::binary) << mazText(kLongWalk, 1);
  const Result r = cli({"solve", maze.string(), "--shortest", "--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The two literals join into one text, which ends at "; " so that whatever solve adds after it
  // is left open. Nine steps take 9 keys, and the win follows one tick after the last.
  EXPECT_EQ(r.err.rfind("found: wins at tick 10 with 9 keys; the shortest win: no game of fewer "
                        "ticks wins; ",
                        0),
            0u)
      << r.err;
  // The written replay must give the same length as the message on standard error.
  EXPECT_TRUE(hasLine(r.out, "ticks 10")) << r.out;
}

TEST(SolveCommand, RefusesAMazeAboveTheReadersCapAsRunDoes) {
  // A maze that reads, followed by enough blank space to take the file past 1 MiB.
  TempFolder temp;
  const fs::path maze = temp.path() / "padded.maz";
  // The shift gives 2,097,152 spaces, twice the cap, so the size of the maze text in front does
  // not matter.
  std::ofstream(maze, std::ios::binary)
      << mazText({"======", "=P*.E=", "======"}, 1) << std::string(std::size_t{2} << 20, ' ');
  const Result run = cli({"run", maze.string(), "--ticks", "1"});
  const Result solve = cli({"solve", maze.string(), "--seed", "1"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(solve.status, run.status) << solve.err;
  EXPECT_NE(solve.err.find("too large"), std::string::npos) << solve.err;
  // Both commands get the same path, so their messages can be compared in full; a command's name
  // in either would break this.
  EXPECT_EQ(solve.err, run.err);
  EXPECT_EQ(solve.out, "");
}

}  // namespace

// --after: the search goes on from where a replay leaves the game, and the answer is the whole
// game, the replay's own events first, which run plays from the start to a win.
TEST(SolveAfter, GoesOnFromWhereTheReplayLeavesTheGame) {
  TempFolder temp;
  const std::string maze = sampleMaze("1-pierwsze-kroki/02-mind-the-stones");
  // The first dozen keys of the shipped win, and a step that is no part of it.
  const fs::path given = temp.path() / "given.in";
  // One key for each tick from 1 to 6. The seed is given here alone, not to solve, so "seed 7" in
  // the answer can only come from this file.
  std::ofstream(given) << "seed 7\n1 right\n2 right\n3 down\n4 down\n5 left\n6 left\n";
  const fs::path whole = temp.path() / "whole.in";
  const Result solved = cli({"solve", maze, "--after", given.string(), "--out", whole.string()});
  ASSERT_EQ(solved.status, 0) << solved.err;
  EXPECT_NE(solved.err.find(" after tick 6 of the replay"), std::string::npos) << solved.err;
  const std::string text = readText(whole);
  EXPECT_TRUE(hasLine(text, "seed 7")) << "the replay's seed is kept: " << text;
  for (const char* line : {"1 right", "2 right", "3 down", "4 down", "5 left", "6 left"})
    EXPECT_TRUE(hasLine(text, line)) << line << " missing in\n" << text;
  // Nothing the search adds comes before the position it searched from.
  std::istringstream lines(text);
  std::string line;
  // Event lines start with their tick and the other lines with a word, so only lines that start
  // with a digit are compared. Equal ticks are allowed.
  std::uint32_t lastTick = 0;
  bool ordered = true;
  while (std::getline(lines, line))
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
      // stoul stops at the first character that is not a digit, so "2:5 quit" would count as tick
      // 2.
      const std::uint32_t tick = static_cast<std::uint32_t>(std::stoul(line));
      // Once false it stays false: ticks 6, 5, 7 fail although the last step goes up again.
      ordered = ordered && tick >= lastTick;
      lastTick = tick;
    }
  EXPECT_TRUE(ordered) << text;

  const Result run = cli({"run", maze, "--input", whole.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(hasLine(run.out, "message Gratulacje !")) << run.out;
}

TEST(SolveAfter, AReplayThatEndedTheGameLeavesNothingToSearch) {
  TempFolder temp;
  const std::vector<std::string> corridor = {
      "========",
      "=P*..E:=",
      "=::::::=",
      "========",
  };
  const fs::path maze = temp.path() / "corridor.maz";
  std::ofstream(maze, std::ios::binary) << mazText(corridor, 1);
  struct Case {
    const char* name;
    const char* replay;
    const char* says;
  };
  // In "won", four steps take P from column 1 over the * to E in column 5, and the win at tick 5
  // comes well before the 12 ticks the replay asks for. In "quit", 2:5 means frame 5 of tick 2;
  // tick 1 has no such frame. The last two messages are matched only up to the tick number.
  const Case cases[] = {
      {"won", "ticks 12\n1 right\n2 right\n3 right\n4 right\n", "has already won the game at tick 5"},
      {"quit", "1 right\n2:5 quit\n", "quits the game at tick "},
      {"dead", "1 escape\n12 right\n", "the player is already dead at tick "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path replay = temp.path() / (std::string(c.name) + ".in");
    std::ofstream(replay) << c.replay;
    const Result solved = cli({"solve", maze.string(), "--after", replay.string()});
    // Status 8 is kept apart from 5 and 6, which are answers of a search.
    EXPECT_EQ(solved.status, 8) << solved.err;
    EXPECT_NE(solved.err.find(c.says), std::string::npos) << solved.err;
    EXPECT_EQ(solved.out, "");
  }
  // And the options it cannot go with.
  EXPECT_EQ(cli({"solve", maze.string(), "--after"}).status, 2);
  // x.in does not exist and need not: the pair of options is refused before any file is opened.
  EXPECT_EQ(cli({"solve", maze.string(), "--after", "x.in", "--shortest"}).status, 2);
  // A missing replay counts as a wrong argument and gives 2, while a missing maze gives 1.
  EXPECT_EQ(cli({"solve", maze.string(), "--after", (temp.path() / "none.in").string()}).status,
            2);
}

TEST(SolveCommand, RefusesToWriteTheAnswerOverItsOwnMaze) {
  TempFolder temp;
  const fs::path maze = temp.path() / "m.maz";
  const std::string text = mazText({"=====", "=P*E=", "====="}, 1);
  std::ofstream(maze, std::ios::binary) << text;
  // The link has another name but leads to the same file, so comparing the two names as text would
  // not be enough to refuse it.
  fs::create_symlink(maze, temp.path() / "link.maz");
  for (const fs::path& out : {maze, temp.path() / "link.maz"}) {
    const Result solved = cli({"solve", maze.string(), "--out", out.string()});
    EXPECT_EQ(solved.status, 2) << solved.err;
    EXPECT_NE(solved.err.find("names the maze itself"), std::string::npos) << solved.err;
    // Checked in each round, since a refusal that came after the file was opened for writing would
    // already have emptied the maze.
    EXPECT_EQ(readText(maze), text);
  }
}
