/*
 * Tests of the command line program: each one writes its mazes and inputs into a temporary folder,
 * runs a command in this process and checks the exit status and the text sent to the output and
 * error streams. Runs of a maze are checked for messages, state blocks, event lines and their
 * order; checks of a maze for their warnings and refusals. The mazes are mostly drawn as rows of
 * characters and turned into maze text first. Seeds are fixed wherever the error stream or the
 * whole output must be predictable.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/cli_run.h"
#include "support/maze_picture.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

using Result = CliResult;

// Gives each test its own folder and the means to fill it, so file names may repeat from one test
// to another.
class CliTest : public ::testing::Test {
 protected:
  // Binary mode keeps "\r\n" and a byte order mark exactly as given. The stream is a temporary,
  // closed at the end of its statement, so the file is complete before its path is returned.
  // Writing a name again replaces the earlier file.
  std::string write(const std::string& name, const std::string& content) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  // The name is always m.maz: a second call in the same test overwrites the first maze, so run the
  // command on one before making the next.
  std::string maze(const std::vector<std::string>& rows, int quota) {
    return write("m.maz", mazText(rows, quota));
  }

  // Must stay above dir_: members are initialised in the order they are declared, and dir_ takes
  // its path from this one.
  TempFolder temp_;
  const fs::path dir_ = temp_.path();
};

// A corridor: the player walks right over a diamond (the quota) and onto the open door.
const std::vector<std::string> kCorridor = {
    "======",
    "=P*.E=",
    "======",
};

// Advances by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
    ++n;
  return n;
}
}  // namespace

TEST_F(CliTest, PlaysAMazeFromAnInputFileToTheWin) {
  const std::string m = maze(kCorridor, 1);
  // The click is in board pixels of 32 to a cell: 140 / 32 = 4 and 40 / 32 = 1, the door's cell in
  // the corridor. The remark and the empty line before it must be skipped.
  const std::string in = write("win.in", "# walk right\n\n1 click 140 40\n");
  // The seed is given because a run without one prints its clock seed to the error stream, which
  // is expected to be empty below.
  const Result r = cli({"run", m, "--input", in, "--seed", "1", "--format", "layers"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Messages first, then the one state block of the last tick.
  EXPECT_EQ(r.out.substr(0, r.out.find("tick")), "message Gratulacje !\nmessage Koniec\n");
  // A won game also ends with alive=0, so the win shows in the open door, the quota met and the
  // player standing on the door's cell.
  EXPECT_NE(r.out.find("flags alive=0 over=1 door=1 busy=0 collected=1 quota=1 player=4,1\n"),
            std::string::npos)
      << r.out;
}

TEST_F(CliTest, TheLayerDumpIsExact) {
  const std::string m = maze({"===", "=P=", "==="}, 0);
  const Result r = cli({"run", m, "--ticks", "1", "--seed", "0", "--format", "layers"});
  EXPECT_EQ(r.status, 0);
  // Compared as a whole, so a change of column width, order or layer name fails here. The world's
  // fourth layer, impact, is not in the dump.
  EXPECT_EQ(r.out,
            "tick 1\n"
            "flags alive=1 over=0 door=0 busy=0 collected=0 quota=0 player=1,1\n"
            "cells\n"
            "   8   8   8\n"
            "   8  22   8\n"
            "   8   8   8\n"
            "motion\n"
            "   0   0   0\n"
            "   0   0   0\n"
            "   0   0   0\n"
            "claims\n"
            "   0   0   0\n"
            "   0   0   0\n"
            "   0   0   0\n");
}

TEST_F(CliTest, TraceShowsEveryTickAndTheLastTickQuitsQuietly) {
  const std::string m = maze(kCorridor, 1);
  const Result r = cli({"run", m, "--ticks", "5", "--seed", "3", "--trace", "--format", "layers"});
  EXPECT_EQ(r.status, 0);
  // The first block may open the output with no newline before it, which the count misses; the
  // comparison adds that one: 4 + 1 = 5.
  EXPECT_EQ(count(r.out, "\ntick ") + (r.out.rfind("tick ", 0) == 0), 5u);
  EXPECT_NE(r.out.find("tick 5\n"), std::string::npos);
  EXPECT_EQ(r.out.find("message"), std::string::npos) << "quitting shows no Koniec";
}

TEST_F(CliTest, EventsArriveBeforeTheirTick) {
  // A key for tick 2 moves the player in tick 3 (planned at the end of tick 2).
  const std::string m = maze({"=======", "=P...E=", "======="}, 1);
  const std::string in = write("k.in", "2 right\n");
  const Result r = cli({"run", m, "--input", in, "--ticks", "3", "--trace", "--format", "layers",
                        "--seed", "0"});
  // Cuts one tick's text from its heading to its "cells", so a position found there cannot come
  // from another tick. The newline in the heading keeps tick 1 from matching tick 10. If the tick
  // is absent, substr throws and the test fails.
  const auto block = [&](int t) {
    const std::size_t start = r.out.find("tick " + std::to_string(t) + "\n");
    return r.out.substr(start, r.out.find("cells", start) - start);
  };
  EXPECT_NE(block(2).find("player=1,1"), std::string::npos);
  EXPECT_NE(block(3).find("player=2,1"), std::string::npos);
}

TEST_F(CliTest, WhatHappensIsListedOnlyWhenAsked) {
  const std::string m = maze(kCorridor, 1);
  const std::string in = write("win.in", "1 click 140 40\n");
  for (const char* format : {"board", "layers"}) {
    const std::vector<std::string> run = {"run", m,         "--input",  in,    "--seed",
                                          "1",   "--trace", "--format", format};
    const Result plain = cli(run);
    std::vector<std::string> asked = run;
    asked.push_back("--events");
    const Result listed = cli(asked);
    EXPECT_EQ(plain.out.find("events"), std::string::npos);
    // Each tick's line follows its state; without the lines the output is the plain one.
    EXPECT_NE(listed.out.find("\nevents 2 diamond-collected 2,1 door-opens 4,1\ntick 3"),
              std::string::npos)
        << listed.out;
    // The event line stands between the last tick's state and the closing message.
    EXPECT_NE(listed.out.find("\nevents 4 win 4,1\nmessage Koniec\n"), std::string::npos)
        << listed.out;
    // Each line gets its newline back, so the comparison also needs the plain output to end in
    // one.
    std::string withoutEvents;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("events ", 0) != 0) withoutEvents += line + "\n";
    EXPECT_EQ(withoutEvents, plain.out) << format;
  }
}

TEST_F(CliTest, BoardFormatDrawsRowsWithALegend) {
  const std::string m = maze(kCorridor, 1);
  const Result r = cli({"run", m, "--ticks", "1", "--seed", "0"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("legend:"), std::string::npos);
  // No input is given, so after one tick the board still looks like the maze's own rows.
  EXPECT_NE(r.out.find("======\n=P*.E=\n======\n"), std::string::npos) << r.out;
}

TEST_F(CliTest, WithoutASeedTheClockSeedIsPrinted) {
  const std::string m = maze(kCorridor, 1);
  const Result r = cli({"run", m, "--ticks", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.rfind("seed ", 0), 0u) << r.err;
}

TEST_F(CliTest, MalformedInputLinesAreRejectedBeforeAnythingRuns) {
  const std::string m = maze(kCorridor, 1);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1 right\n0 left\n", ":2:"},          // tick 0
      {"x left\n", ":1:"},                   // no tick
      {"3 jump\n", ":1:"},                   // unknown key
      {"3 click 10\n", ":1:"},               // click needs X and Y
      {"3 click -1 5\n", ":1:"},             // negative position
      {"# fine\n\n3 left now\n", ":3:"},     // trailing words
      {"5\n", ":1:"},                        // nothing after the tick
  };
  for (const auto& [text, where] : cases) {
    const std::string in = write("bad.in", text);
    const Result r = cli({"run", m, "--input", in, "--seed", "1"});
    EXPECT_EQ(r.status, 2) << text;
    EXPECT_EQ(r.out, "") << text;
    EXPECT_NE(r.err.find(in + where), std::string::npos) << text << " -> " << r.err;
  }
}

TEST_F(CliTest, ExitStatuses) {
  const std::string m = maze(kCorridor, 1);
  const std::string broken = write("broken.maz", "2 1 x\r\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* errMentions;
  };
  // A maze that cannot be read gives 1; a wrong command, option or input file gives 2, so a
  // missing maze and a missing input differ. The seed 4294967296 is 2^32, one more than 32 bits
  // hold.
  const std::vector<Case> cases = {
      {{"run", broken, "--seed", "1"}, 1, "broken.maz"},
      {{"run", (dir_ / "missing.maz").string()}, 1, "missing.maz"},
      {{"check", broken}, 1, "broken.maz"},
      {{}, 2, "no command"},
      {{"fly"}, 2, "unknown command"},
      {{"run"}, 2, "needs a maze"},
      {{"run", m, "--ticks", "0"}, 2, "--ticks"},
      {{"run", m, "--seed", "4294967296"}, 2, "--seed"},
      {{"run", m, "--format", "json"}, 2, "--format"},
      {{"run", m, "--input", (dir_ / "none.in").string()}, 2, "none.in"},
      {{"run", m, "--bogus"}, 2, "--bogus"},
  };
  for (const Case& c : cases) {
    const Result r = cli(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.errMentions), std::string::npos) << r.err;
  }
  const Result help = cli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("pebbrix-cli run MAZE"), std::string::npos);
  EXPECT_NE(help.out.find("3  check: every maze read, and at least one warning"),
            std::string::npos);
  const Result version = cli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("pebbrix-cli ", 0), 0u) << version.out;
}

TEST_F(CliTest, CheckRefusesWhatIsNotAMazeAndNeverHangs) {
  // Opening a fifo to read waits for a writer, and none comes here, so the kind of file has to be
  // checked before it is opened.
  ASSERT_EQ(::mkfifo((dir_ / "fifo.maz").c_str(), 0600), 0);
  fs::create_directories(dir_ / "folder.maz");
  struct Case {
    std::string path;
    int status;
    const char* mentions;  // in the error, or in the report of a maze that reads
  };
  // The header holds the largest indices, then the quota: "2 1 0" needs 3 x 2 = 6 cells but has
  // four, and "0 1 0" is 1 x 2. An index must fit a byte, so 256 is refused. Thirty-two leading
  // zeros do not spoil a number; that maze reads and only earns warnings. A byte order mark is
  // skipped.
  const Case cases[] = {
      {(dir_ / "folder.maz").string(), 1, "folder"},
      {(dir_ / "fifo.maz").string(), 1, "not a regular file"},
      {"/dev/zero", 1, "not a regular file"},
      {write("empty.maz", ""), 1, "ends in its header"},
      {write("short.maz", "2 1 0\r\n5 5\r\n5 5\r\n"), 1, "column 3 of 3"},
      {write("wide.maz", "256 0 7\r\n"), 1, "\"256\""},
      {write("long.maz", "0 1 0\r\n" + std::string(32, '0') + "5 5\r\n"), 3, "size 1 x 2"},
      {write("bom.maz", "\xEF\xBB\xBF" + mazText(kCorridor, 1)), 0, "no warnings"},
  };
  for (const Case& c : cases) {
    const Result r = cli({"check", c.path});
    EXPECT_EQ(r.status, c.status) << c.path << ": " << r.err;
    // A refused file is named in the error stream; one that reads, with or without warnings, is
    // described in the output.
    if (c.status == 1) {
      EXPECT_NE(r.err.find(c.path), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    } else {
      EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
    }
  }
}

TEST_F(CliTest, CheckOfSeveralMazesPrintsALineEachAndTheWorstStatus) {
  const std::string good = write("good.maz", mazText(kCorridor, 1));
  const std::string noPlayer = write("np.maz", mazText({"=====", "=.*E=", "====="}, 1));
  const std::string broken = write("broken.maz", "2 1 x\r\n");
  struct Case {
    std::vector<std::string> files;
    int status;
  };
  // The worst status is not the largest number: 1, a maze that does not read, outranks 3, a maze
  // with warnings.
  const Case cases[] = {
      {{good, good}, 0},
      {{good, noPlayer}, 3},
      {{broken, noPlayer, good}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"check"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const Result r = cli(args);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    // Lines follow the order of the arguments, and a file given twice is listed twice. The broken
    // maze adds no line here, as its error goes to the other stream.
    std::string expected;
    for (const std::string& f : c.files) {
      if (f == good) expected += good + ": no warnings\n";
      if (f == noPlayer) expected += noPlayer + ": warnings: no Player: the game ends at once\n";
    }
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err.find("broken.maz") != std::string::npos, c.status == 1) << r.err;
  }
}

TEST_F(CliTest, AWonRunSaysSoInItsSummary) {
  const std::string m = maze(kCorridor, 1);
  const std::string in = write("win.in", "1 click 140 40\n");
  const Result r = cli({"run", m, "--input", in, "--seed", "1"});
  EXPECT_NE(r.out.find("door open  won  game over\n"), std::string::npos) << r.out;
  // A dead player is gone.
  const Result dead = cli({"run", m, "--input", write("die.in", "1 escape\n"), "--seed", "1"});
  EXPECT_NE(dead.out.find("  player gone  game over\n"), std::string::npos) << dead.out;
}

TEST_F(CliTest, ARunThatCannotWriteItsOutputFailsWithItsOwnStatus) {
  const std::string m = maze(kCorridor, 1);
  // Calls runCli itself in order to pass a stream without a buffer.
  std::ostream broken(nullptr);  // every write fails
  std::ostringstream err;
  EXPECT_EQ(runCli({"run", m, "--ticks", "3", "--trace", "--seed", "1"}, broken, err), 4);
  EXPECT_NE(err.str().find("the output cannot be written"), std::string::npos) << err.str();
}

TEST_F(CliTest, CheckReportsTheMazeAndItsWarnings) {
  const Result good = cli({"check", maze(kCorridor, 1)});
  EXPECT_EQ(good.status, 0);
  EXPECT_NE(good.out.find("size 6 x 3"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("player 1,1"), std::string::npos);
  EXPECT_NE(good.out.find("exit door 4,1"), std::string::npos);
  EXPECT_NE(good.out.find("Diamond (66): 1"), std::string::npos);
  EXPECT_NE(good.out.find("no warnings"), std::string::npos);

  struct Case {
    std::vector<std::string> rows;
    int quota;
    const char* warning;
  };
  // Only the named warning is looked for, so a maze may give others as well. In the fifth case one
  // diamond stands against a quota of 2.
  const std::vector<Case> cases = {
      {{"=====", "=.*E=", "====="}, 1, "no Player"},
      {{"=====", "=PP*=", "====="}, 1, "no Exit door"},
      {{"=====", "=PEE=", "====="}, 0, "more than one Exit door"},
      {{"=====", "=P*E=", "====="}, 0, "quota 0"},
      {{"=====", "=P*E=", "====="}, 2, "quota 2 is above the diamonds"},
      {{"=====", "=P~E=", "====="}, 0, "code 222"},
  };
  for (const Case& c : cases) {
    const Result r = cli({"check", maze(c.rows, c.quota)});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.out.find(std::string("warning: ") + c.warning), std::string::npos) << r.out;
  }
  // Butterflies and a magic wall with stones can make up the difference.
  const Result r = cli({"check", maze({"========", "=PB.OME=", "========"}, 10)});
  // The maze has no diamond at all and a quota of 10, yet the shortage must not be reported.
  EXPECT_EQ(r.out.find("above the diamonds"), std::string::npos) << r.out;
}
