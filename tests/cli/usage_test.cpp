// pebbrix-cli's usage errors, word for word: scripts and people read them, so a change to how a
// command reads its arguments must not change what it says about them. None of these reads a
// file: every one is refused before anything is opened.
#include <gtest/gtest.h>

#include "support/cli_run.h"

namespace {

// One command line and the complaint it must bring. The arguments start after the program's name,
// so an empty list is a call with no command.
struct UsageCase {
  std::vector<std::string> args;
  // Holds neither the prefix nor the closing hint, which the test adds around it.
  const char* says;  // what follows "pebbrix-cli: "
};

// The order of arguments matters in some pairs. "a.maz b.maz --bogus" is told about the second
// maze and "--bogus a.maz b.maz" about the option: the first fault from the left wins. An option
// takes the next word as its value whatever it looks like, so "--ticks --seed 1" is a fault of
// --ticks. Several numbers lie just past a limit, such as 4294967296 for --seed, 4294967281 for
// --max-ticks and 81x62 for --size; a change to a range has to move them too.
const UsageCase kUsageCases[] = {
    {{}, "no command given"},
    {{"fly"}, "unknown command \"fly\""},
    {{"-x"}, "unknown command \"-x\""},

    {{"run"}, "run needs a maze file"},
    {{"run", ""}, "run needs a maze file"},
    {{"run", "--ticks", "1"}, "run needs a maze file"},
    {{"run", "a.maz", "b.maz"}, "more than one maze given"},
    {{"run", "a.maz", "b.maz", "--bogus"}, "more than one maze given"},
    {{"run", "--bogus", "a.maz", "b.maz"}, "unknown option \"--bogus\""},
    {{"run", "a.maz", "-x"}, "unknown option \"-x\""},
    {{"run", "a.maz", "--help"}, "unknown option \"--help\""},
    {{"run", "a.maz", "--format=layers"}, "unknown option \"--format=layers\""},
    {{"run", "a.maz", "--ticks"}, "--ticks takes a whole number from 1 to 4294967295"},
    {{"run", "a.maz", "--ticks", "0"}, "--ticks takes a whole number from 1 to 4294967295"},
    {{"run", "a.maz", "--ticks", "+1"}, "--ticks takes a whole number from 1 to 4294967295"},
    {{"run", "a.maz", "--ticks", "--seed", "1"},
     "--ticks takes a whole number from 1 to 4294967295"},
    {{"run", "a.maz", "--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295"},
    {{"run", "a.maz", "--input"}, "--input takes a file name"},
    {{"run", "a.maz", "--format"}, "--format takes \"layers\" or \"board\""},
    {{"run", "a.maz", "--format", "json"}, "--format takes \"layers\" or \"board\""},

    {{"check"}, "check needs a maze file"},

    {{"render"}, "render needs a maze file and an output file"},
    {{"render", "a.maz"}, "render needs a maze file and an output file"},
    {{"render", "a.maz", "a.png", "b.png"}, "render needs a maze file and an output file"},

    {{"solve"}, "solve needs a maze file"},
    {{"solve", ""}, "solve needs a maze file"},
    {{"solve", "a.maz", "b.maz"}, "more than one maze given"},
    {{"solve", "a.maz", "--fast"}, "unknown option \"--fast\""},
    {{"solve", "a.maz", "--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
    {{"solve", "a.maz", "--time-limit", "0"}, "--time-limit takes a number of seconds above 0"},
    {{"solve", "a.maz", "--time-limit", "1e8"}, "--time-limit takes a number of seconds above 0"},
    {{"solve", "a.maz", "--time-limit", "5s"}, "--time-limit takes a number of seconds above 0"},
    {{"solve", "a.maz", "--max-ticks", "4294967281"},
     "--max-ticks takes a whole number from 1 to 4294967280"},
    {{"solve", "a.maz", "--memory", "15"}, "--memory takes a number of megabytes, 16 or more"},
    {{"solve", "a.maz", "--memory", "1073741825"},
     "--memory takes a number of megabytes, 16 or more"},
    {{"solve", "a.maz", "--threads", "0"}, "--threads takes 1 or 2"},
    {{"solve", "a.maz", "--out", ""}, "--out takes a file name"},
    {{"solve", "a.maz", "--after"}, "--after takes a replay file"},
    {{"solve", "a.maz", "--after", "x.in", "--shortest"},
     "--shortest and --after cannot be used together"},
    {{"solve", "--out", "a.maz", "a.maz"},
     "--out names the maze itself (\"a.maz\"): the answer would replace the maze"},

    {{"generate", "x"}, "unknown option or argument \"x\""},
    {{"generate", "-"}, "unknown option or argument \"-\""},
    {{"generate", "--bogus"}, "unknown option or argument \"--bogus\""},
    {{"generate", "--seed"}, "--seed takes a whole number from 0 to 4294967295"},
    {{"generate", "--size", "20"}, "--size takes WxH, from 8x6 to 81x61"},
    {{"generate", "--size", "81x62"}, "--size takes WxH, from 8x6 to 81x61"},
    {{"generate", "--difficulty", "6"}, "--difficulty takes 1 to 5"},
    {{"generate", "--out", ""}, "--out takes a file name"},
};

TEST(Usage, EveryCommandSaysWhatIsWrongInItsOwnWords) {
  for (const UsageCase& c : kUsageCases) {
    std::string line;
    // The brackets make an empty argument visible in a failure: {"run", ""} shows as " [run] []"
    // and {"run"} as " [run]", two cases that expect the same message.
    for (const std::string& a : c.args) line += " [" + a + "]";
    // Names the case in each failure below. The checks are not fatal, so one wrong message does
    // not hide those of later cases.
    SCOPED_TRACE(line);
    const CliResult r = cli(c.args);
    // A replay that cannot be read also gives 2, so the status alone would not show that the
    // arguments were at fault; the full text below does.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The whole of standard error is compared, so an extra line or a missing hint fails too. The
    // std::string is needed because two C strings cannot be joined with +.
    EXPECT_EQ(r.err, std::string("pebbrix-cli: ") + c.says + "\nTry 'pebbrix-cli --help'.\n");
  }
}

}  // namespace
