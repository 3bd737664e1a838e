// pebbrix-cli tells the truth: what it says is English (the game's own messages aside), a command
// whose output cannot be written fails, any file name the file system takes can be written, and a
// file it replaces stays its owner's.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/cli_process.h"
#include "support/cli_run.h"
#include "support/maze_picture.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

const std::vector<std::string> kCorridor = {
    "======",
    "=P*.E=",
    "======",
};

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class CliTruth : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& content) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }

  TempFolder temp_;
  const fs::path dir_ = temp_.path();
  const std::string maze_ = write("m.maz", mazText(kCorridor, 1));
};

// What goes wrong with a file is said in English, naming the file, whichever command reads it.
TEST_F(CliTruth, FaultsOfFilesAreToldInEnglish) {
  const std::string d = dir_.string();
  const std::string missing = d + "/missing.maz";
  const std::string bad = write("bad.maz", "2 1 x\r\n");
  const std::string cut = write("cut.maz", "2 1 0\r\n5 5\r\n");
  int replays = 0;
  auto replay = [&](const std::string& text) {
    return write("r" + std::to_string(++replays) + ".in", text);
  };
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // the whole of standard error
  };
  const std::vector<Case> cases = {
      {{"run", missing}, 1,
       "Cannot read the file \"" + missing + "\": No such file or directory.\n"},
      {{"check", missing}, 1,
       "Cannot read the file \"" + missing + "\": No such file or directory.\n"},
      {{"solve", missing}, 1,
       "Cannot read the file \"" + missing + "\": No such file or directory.\n"},
      {{"check", d}, 1, "Cannot read the file \"" + d + "\": it is a folder, not a file.\n"},
      {{"run", bad}, 1, "File \"" + bad + "\", line 1: not a whole number: \"x\".\n"},
      {{"check", bad, maze_}, 1, "File \"" + bad + "\", line 1: not a whole number: \"x\".\n"},
      {{"solve", cut}, 1,
       "File \"" + cut + "\": the file ends in column 2 of 3 (0 of 2 codes read).\n"},
      {{"run", maze_, "--input", replay("1 right\n3 jump\n")}, 2,
       d + "/r1.in:2: unknown key \"jump\" (left, right, up, down, escape, click or quit)\n"},
      {{"run", maze_, "--input", replay("seed 1\nseed 2\n")}, 2,
       d + "/r2.in:2: a second \"seed\" line; the seed is given once\n"},
      {{"run", maze_, "--input", replay("1:4 left\n")}, 2,
       d + "/r3.in:1: tick 1 runs in the game's first frame; it has only frame 16, not \"1:4\"\n"},
      {{"run", maze_, "--input", replay("5\n")}, 2,
       d + "/r4.in:1: a key, \"click X Y\" or \"quit\" is missing after the tick number\n"},
      {{"run", maze_, "--input", replay("2 click 192 10\n")}, 2,
       d + "/r5.in:1: the click 192 10 lies outside the board of 192 x 96 pixels (6 x 3 cells)\n"},
      {{"run", maze_, "--input", d + "/none.in"}, 2,
       "Cannot read the file \"" + d + "/none.in\": No such file or directory.\n"},
      {{"solve", maze_, "--seed", "1", "--out", d + "/no folder/a.in"}, 4,
       "Cannot write the file \"" + d + "/no folder/a.in\": No such file or directory.\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = cli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1] << ": " << r.err;
    EXPECT_EQ(r.err, c.err);
  }
}

// Output that cannot be written (a full disk) fails every command, and says why. (render writes
// only its picture, which the render tests send to /dev/full.)
TEST_F(CliTruth, EveryCommandFailsWhenItsOutputCannotBeWritten) {
  fs::create_symlink("/dev/full", dir_ / "full.in");
  const std::string noPlayer = write("np.maz", mazText({"=====", "=.*E=", "====="}, 1));
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const std::vector<Case> cases = {
      {{"run", maze_, "--ticks", "3", "--seed", "1"}, 4,
       "pebbrix-cli: the output cannot be written: No space left on device\n"},
      // Far more than a buffer's worth: the game stops at the first write that fails.
      {{"run", maze_, "--ticks", "5000", "--trace", "--seed", "1"}, 4,
       ": the output cannot be written: No space left on device\n"},
      {{"check", maze_}, 4, "pebbrix-cli: the output cannot be written: No space left on device\n"},
      {{"check", noPlayer}, 4, "the output cannot be written"},  // not 3: nothing was reported
      {{"check", maze_, noPlayer}, 4, "the output cannot be written"},
      {{"solve", maze_, "--seed", "1"}, 4,
       "pebbrix-cli: the answer cannot be written: No space left on device\n"},
      {{"solve", maze_, "--seed", "1", "--out", (dir_ / "full.in").string()}, 4,
       "full.in\": it is not a regular file.\n"},
      {{"--help"}, 4, "pebbrix-cli: the output cannot be written: No space left on device\n"},
      {{"--version"}, 4, "pebbrix-cli: the output cannot be written: No space left on device\n"},
  };
  for (const Case& c : cases) {
    // The real program, as a shell's "> FILE" would run it, which the in-process runner cannot.
    const CliProcessResult r = runCliProcess(c.args, "/dev/full");
    EXPECT_EQ(r.status, c.status) << c.args[0] << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args[0] << ": " << r.err;
    EXPECT_EQ(r.err.find("found:"), std::string::npos) << "a lost answer is no success";
  }
  // The same commands succeed when their output can be written.
  for (const Case& c : cases) {
    if (c.args.back().find("full.in") != std::string::npos) continue;
    const CliProcessResult r = runCliProcess(c.args, "/dev/null");
    EXPECT_TRUE(r.status == 0 || r.status == 3) << c.args[0] << ": " << r.status << " " << r.err;
  }
}

// A name of 255 bytes, the most a file system takes, is written and replaced like any other.
TEST_F(CliTruth, AnOutputNameAsLongAsTheFileSystemAllowsIsWritten) {
  const fs::path out = dir_ / (std::string(252, 's') + ".in");
  for (int round = 0; round < 2; ++round) {
    const CliResult r = cli({"solve", maze_, "--seed", "1", "--out", out.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(readText(out).find("seed 1\n"), std::string::npos);
  }
}

// A file root replaces keeps its owner, group and mode.
TEST_F(CliTruth, AReplacedFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to someone else";
  const std::string out = write("theirs.in", "old\n");
  ASSERT_EQ(::chown(out.c_str(), 4321, 8765), 0);
  ASSERT_EQ(::chmod(out.c_str(), 0640), 0);
  const CliResult r = cli({"solve", maze_, "--seed", "1", "--out", out});
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat st {};
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_NE(readText(out).find("seed 1\n"), std::string::npos);
}

}  // namespace
