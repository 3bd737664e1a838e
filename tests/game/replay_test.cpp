/*
 * Covers the text form of a replay: formatting it, parsing it back, refusing bad lines and
 * checking clicks against a board's size. Events go through the parser, come out ordered by tick
 * and frame, and carry the number of their line, which a later check uses in its message. A tick
 * has frames 1 to 16, and an event without a frame belongs to frame 16. The refusals run as
 * parameterized tests, one named case per rule.
 */
#include "game/replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Kind = ReplayEvent::Kind;

// These helpers leave the event's line at its default. They still compare equal to parsed events,
// whose lines are set, because equality does not count the line.
ReplayEvent keyAt(std::uint32_t tick, int frame, Key key) {
  return {.tick = tick, .frame = frame, .kind = Kind::Key, .key = key};
}
ReplayEvent clickAt(std::uint32_t tick, int frame, int x, int y) {
  return {.tick = tick, .frame = frame, .kind = Kind::Click, .x = x, .y = y};
}
ReplayEvent quitAt(std::uint32_t tick, int frame) {
  return {.tick = tick, .frame = frame, .kind = Kind::Quit};
}

// EXPECT_TRUE and not ASSERT_TRUE, which cannot be used in a function that returns a value. After
// a failure the caller goes on with whatever is in r.
Replay parsed(const std::string& text) {
  Replay r;
  std::string error;
  EXPECT_TRUE(parseReplay(text, "r.in", r, error)) << error;
  return r;
}

}  // namespace

TEST(Replay, WrittenAndReadBackItIsTheSame) {
  Replay r;
  // The largest 32-bit value; one more is refused in the SeedTooLarge case below.
  r.seed = 4294967295u;
  r.ticks = 40;
  // Two keys share frame 2:1 and two share 7:16, so the round trip also shows that order within a
  // frame survives. Those in frame 16 are written without a frame, as in "7 left".
  r.events = {keyAt(1, 16, Key::Right), keyAt(2, 1, Key::Up),      keyAt(2, 1, Key::Escape),
              clickAt(2, 9, 0, 95),     keyAt(7, 16, Key::Left),   keyAt(7, 16, Key::Down),
              quitAt(40, 3)};
  // The line break in the title must become a space, or its second half would stand outside the
  // comment and be read as an event.
  const std::string text = formatReplay(r, "labirynt a.maz\nz nową linią");
  EXPECT_EQ(text,
            "# labirynt a.maz z nową linią\n"
            "seed 4294967295\n"
            "ticks 40\n"
            "1 right\n"
            "2:1 up\n"
            "2:1 escape\n"
            "2:9 click 0 95\n"
            "7 left\n"
            "7 down\n"
            "40:3 quit\n");
  const Replay back = parsed(text);
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_EQ(back.ticks, r.ticks);
  EXPECT_EQ(back.events, r.events);
}

TEST(Replay, EventsAreOrderedByFrameAndKeepFileOrderWithinOne) {
  // "5 left" is frame 16 of tick 5, so it comes after 5:3; the two lines of tick 9 keep their
  // order. Comments, blank lines, CR LF line ends and a byte order mark are all fine.
  const Replay r = parsed("\xEF\xBB\xBF# saved by hand\r\n\r\n9 up\r\n5 left\r\n9 down\r\n"
                          "  5:3   click  32 0 \r\nseed 7\r\n");
  EXPECT_EQ(r.seed, 7u);
  EXPECT_FALSE(r.ticks);
  // File order is 9 up, 5 left, 9 down, 5:3 click. Sorting by tick and frame gives 5:3, 5:16,
  // 9:16, 9:16, and the sort must be stable for up to stay before down.
  const std::vector<ReplayEvent> expected = {clickAt(5, 3, 32, 0), keyAt(5, 16, Key::Left),
                                             keyAt(9, 16, Key::Up), keyAt(9, 16, Key::Down)};
  EXPECT_EQ(r.events, expected);
  EXPECT_EQ(r.events[1].line, 4) << "events remember their line for later messages";
}

TEST(Replay, HintMarksAreCommentsThatReadBackAsHints) {
  Replay r;
  r.seed = 5;
  // Tick 30 has no event, so a mark need not belong to one.
  r.hints = {12, 30};
  r.events = {keyAt(12, 16, Key::Right)};
  const std::string text = formatReplay(r);
  EXPECT_EQ(text, "seed 5\n# hint 12\n# hint 30\n12 right\n");
  EXPECT_EQ(parsed(text).hints, r.hints);
  // Only "# hint T" counts; comments that merely look like one stay comments, and a file without
  // any reads as before.
  const Replay other = parsed("# hint\n# hint 0\n# hint twelve\n# hint 4 5\n#hint 6\n3 up\n");
  EXPECT_TRUE(other.hints.empty());
  EXPECT_EQ(other.events, std::vector<ReplayEvent>{keyAt(3, 16, Key::Up)});
}

// The message must begin with `where` and hold `says` anywhere after that.
struct BadReplay {
  const char* name;
  const char* text;
  const char* where;  // "r.in:LINE:"
  const char* says;
};

class ReplayRefuses : public ::testing::TestWithParam<BadReplay> {};

TEST_P(ReplayRefuses, ALineItCannotRead) {
  const BadReplay& c = GetParam();
  Replay r;
  // A value that no case's text sets, so a seed taken over before the refusal would show.
  r.seed = 99;
  std::string error;
  EXPECT_FALSE(parseReplay(c.text, "r.in", r, error));
  // rfind with position 0 can match only at the start, so this reads as "begins with".
  EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
  EXPECT_NE(error.find(c.says), std::string::npos) << error;
  EXPECT_EQ(r.seed, 99u) << "a refused replay changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayRefuses,
    ::testing::Values(
        BadReplay{"TickZero", "1 right\n0 left\n", "r.in:2:", "\"0\""},
        BadReplay{"NoTick", "x left\n", "r.in:1:", "\"x\""},
        BadReplay{"NegativeTick", "-3 left\n", "r.in:1:", "\"-3\""},
        BadReplay{"FrameZero", "3:0 left\n", "r.in:1:", "\"3:0\""},
        BadReplay{"FrameSeventeen", "3:17 left\n", "r.in:1:", "od 1 do 16"},
        BadReplay{"FrameMissing", "3: left\n", "r.in:1:", "od 1 do 16"},
        BadReplay{"EarlyFrameOfTheFirstTick", "1:4 left\n", "r.in:1:", "klatkę 16"},
        BadReplay{"UnknownKey", "3 jump\n", "r.in:1:", "\"jump\""},
        BadReplay{"ClickWithoutY", "3 click 10\n", "r.in:1:", "click X Y"},
        BadReplay{"NegativeClick", "3 click -1 5\n", "r.in:1:", "click X Y"},
        BadReplay{"TrailingWords", "# fine\n\n3 left now\n", "r.in:3:", "\"now\""},
        BadReplay{"TrailingAfterQuit", "3 quit 1\n", "r.in:1:", "\"1\""},
        BadReplay{"NothingAfterTheTick", "5\n", "r.in:1:", "brak klawisza"},
        BadReplay{"SecondSeed", "seed 1\nseed 2\n", "r.in:2:", "drugi"},
        BadReplay{"SeedTooLarge", "seed 4294967296\n", "r.in:1:", "seed"},
        BadReplay{"TicksZero", "ticks 0\n", "r.in:1:", "ticks"},
        // Bytes that would be invisible or control a terminal are shown escaped.
        BadReplay{"ControlBytesEscaped", "3 le\x01\x1b[2Jft\n", "r.in:1:", "\"le\\x01\\x1B[2Jft\""},
        BadReplay{"ByteOrderMarkInsideEscaped", "\n\xEF\xBB\xBF" "3 left\n", "r.in:2:",
                  "\"\\xEF\\xBB\\xBF3\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
  const char* name;
  int x, y;
  bool fits;
};

class ReplayClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ReplayClicks, FitTheBoardPictureOrAreRefusedNamingTheLine) {
  // A board of 6 x 3 cells: 192 x 96 pixels.
  const ClickCase& c = GetParam();
  const Replay r = parsed("seed 1\n2 right\n4 click " + std::to_string(c.x) + " " +
                          std::to_string(c.y) + "\n");
  std::string error;
  // 5 and 2 are the last column and row, not counts: (5 + 1) * 32 = 192 and (2 + 1) * 32 = 96. The
  // parser knows no board, so an outlying click passes there and is caught only here.
  EXPECT_EQ(replayFitsMaze(r, "r.in", 5, 2, 32, error), c.fits) << error;
  if (!c.fits) {
    EXPECT_EQ(error.rfind("r.in:3:", 0), 0u) << error;
    EXPECT_NE(error.find("192 x 96"), std::string::npos) << error;
  }
}

// The last pixel that fits is one less than the size, 191 and 95; 192 and 96 are the first
// outside. FarRight is pixel 8288, whose column 259 would become 3 if cut to 8 bits.
INSTANTIATE_TEST_SUITE_P(Board, ReplayClicks,
                         ::testing::Values(ClickCase{"TopLeft", 0, 0, true},
                                           ClickCase{"BottomRight", 191, 95, true},
                                           ClickCase{"RightOfTheBoard", 192, 40, false},
                                           ClickCase{"BelowTheBoard", 40, 96, false},
                                           // Column 259 once wrapped to column 3.
                                           ClickCase{"FarRight", 259 * 32, 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Replay, AFileThatIsNotARegularFileIsRefusedByName) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "pebbrix-replay-dir.in";
  // Succeeds as well when the folder is left over from a run that was broken off.
  std::filesystem::create_directories(dir);
  Replay r;
  std::string error;
  EXPECT_FALSE(readReplayFile(dir.string(), r, error));
  EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
  // Reached even when a check above fails, since EXPECT does not leave the test.
  std::filesystem::remove_all(dir);
}
