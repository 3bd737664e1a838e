// pebbrix-cli generate: the same options give the same maze and replay byte for byte, the
// replay wins the maze when run plays it, and the maze passes check.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// Binary mode keeps every byte as it stands on disk, which the byte for byte comparisons rely on.
// A file that cannot be opened gives an empty string instead of an error.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The numbers stay text because they are passed on as command line words, and the difficulty is
// also searched for in the message.
struct Asked {
  const char* seed;
  const char* size;
  const char* difficulty;
};

}  // namespace

TEST(Generate, TheSameSeedGivesTheSameMazeAndItsReplayWinsIt) {
  for (const Asked& asked : {Asked{"1", "20x12", "1"}, Asked{"8", "20x12", "5"}}) {
    SCOPED_TRACE(std::string("seed ") + asked.seed + ", difficulty " + asked.difficulty);
    TempFolder folder;
    const fs::path first = folder.path() / "a.maz", second = folder.path() / "b.maz";
    // Only --out differs between the two runs. Each replay lands beside its maze with the
    // extension .in, so a.maz brings a.in and b.maz brings b.in.
    for (const fs::path& out : {first, second}) {
      const CliResult made = cli({"generate", "--seed", asked.seed, "--size", asked.size,
                                  "--difficulty", asked.difficulty, "--out", out.string()});
      ASSERT_EQ(made.status, 0) << made.err;
      EXPECT_NE(made.err.find(std::string("difficulty ") + asked.difficulty + " (asked"),
                std::string::npos)
          << made.err;
    }
    const std::string maze = readText(first);
    EXPECT_EQ(maze, readText(second));
    // Two missing replays would also compare equal, as both read as empty; the run below has to
    // win with a.in.
    EXPECT_EQ(readText(folder.path() / "a.in"), readText(folder.path() / "b.in"));
    EXPECT_EQ(maze.substr(0, 7), " 19  11");  // 20 x 12: maxX 19, maxY 11

    const CliResult played =
        cli({"run", first.string(), "--input", (folder.path() / "a.in").string()});
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("message Gratulacje !"), std::string::npos) << played.out;
    const CliResult checked = cli({"check", first.string()});
    EXPECT_EQ(checked.status, 0) << checked.out;
  }
}

TEST(Generate, AnotherSeedGivesAnotherMaze) {
  // No size is given either, so the header checked at the end also pins the default: 20 x 12
  // cells, written as 19 and 11.
  const CliResult one = cli({"generate", "--seed", "1"});
  const CliResult two = cli({"generate", "--seed", "2"});
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_NE(one.out, two.out);
  // Without --out the maze is the output: a maze file's header, "maxX maxY quota".
  EXPECT_EQ(one.out.substr(0, 8), " 19  11 ");
}

TEST(Generate, BadOptionsAndUnwritableOutput) {
  const struct {
    std::vector<std::string> args;
    // 2 for words the command refuses, 4 for an output that cannot be written.
    int status;
  } cases[] = {
      {{"generate", "--size", "7x6"}, 2},
      {{"generate", "--size", "82x12"}, 2},
      {{"generate", "--size", "20"}, 2},
      {{"generate", "--difficulty", "0"}, 2},
      {{"generate", "--difficulty", "6"}, 2},
      {{"generate", "--seed", "-1"}, 2},
      {{"generate", "extra"}, 2},
      {{"generate", "--out", "/nonexistent-folder/x.maz"}, 4},
  };
  for (const auto& c : cases) {
    const CliResult result = cli(c.args);
    // Every row ends with the word at fault, so the last one is enough to name the case.
    EXPECT_EQ(result.status, c.status) << c.args.back() << ": " << result.err;
  }
}

TEST(Generate, WhenEitherFileCannotBeWrittenNeitherChanges) {
  struct Case {
    const char* name;
    std::string out;        // --out, in the folder
    std::string blockedIn;  // made a folder in the replay's place ("" for none)
  };
  // In the second case the maze's name of 255 bytes is the longest that common file systems take.
  // The maze itself could be written, but ".in" makes the replay's name 258 bytes.
  const Case cases[] = {
      {"the replay's name is a folder", "g.maz", "g.in"},
      {"the replay's name is too long", std::string(255, 'g'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path maze = folder.path() / c.out;
    // The unnamed stream closes at the end of the statement, so the old text is on disk before
    // generate starts.
    std::ofstream(maze) << "OLD";
    if (!c.blockedIn.empty()) fs::create_directory(folder.path() / c.blockedIn);
    const CliResult made = cli({"generate", "--seed", "5", "--out", maze.string()});
    EXPECT_EQ(made.status, 4) << made.err;
    EXPECT_EQ(readText(maze), "OLD") << "the old maze must stay as it was";
    // Only regular files count. The folder g.in is passed over, so in both cases the old maze is
    // the one file expected.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      files += entry.is_regular_file();
    EXPECT_EQ(files, 1u) << "no temporary, no lone replay left behind";
  }
}
