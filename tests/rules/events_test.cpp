// What a game reports of what happens, tick by tick: one small maze per event.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "rules/step.h"
#include "support/maze_picture.h"
#include "support/recording.h"

namespace {

using Rows = std::vector<std::string>;

// Writes the events of each tick as "T: name x,y name x,y; T: ...", T the tick that reported
// them, so an input before a tick counts toward it; ticks that report nothing are left out.
class EventLog {
 public:
  // Adds an entry only if the tick reported something, but empties the report either way, so one
  // Report can serve a whole run.
  void endTick(Report& r, std::uint32_t tick) {
    if (!r.events.empty()) {
      // The separator goes in front of each entry but the first, so a run without events leaves
      // "", as a quiet case expects.
      if (!text_.empty()) text_ += "; ";
      text_ += std::to_string(tick) + ": " + eventsText(r.events);
    }
    r.clear();
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The text in `heard` is compared whole, so an extra, missing or reordered event fails the case.
struct EventCase {
  const char* name;
  Rows maze;
  std::uint16_t quota;
  Input input;  // taken before the first tick
  int ticks;
  std::string heard;
};

const Input none;
const Input right = Input::ofKey(Key::Right);
const Input escape = Input::ofKey(Key::Escape);
// Cells are 32 pixels wide and high and the click goes to the middle: clickCell(3, 1) clicks at
// (112, 48).
Input clickCell(int x, int y) { return Input::click(32 * x + 16, 32 * y + 16); }

// A fall takes two ticks, one to plan it and one to make it, hence the many events at tick 2: the
// stone at (2, 1) lands at (2, 2), above the grass at (2, 3). Coordinates count the border as row
// and column 0.
const std::vector<EventCase> kCases = {
    {"a quiet tick reports nothing",
     {"=====", "=P:#=", "=O..=", "=#*.=", "====="}, 0, none, 3, ""},
    {"a stone comes down on grass",
     {"=====", "=.O.=", "=...=", "=.:.=", "=P..=", "====="}, 0, none, 2, "2: stone-lands 2,2"},
    {"a diamond comes down on grass",
     {"=====", "=.*.=", "=...=", "=.:.=", "=P..=", "====="}, 0, none, 2,
     "2: diamond-lands 2,2"},
    {"a diamond collected below the quota",
     {"======", "=P*:.=", "======"}, 2, right, 2, "2: diamond-collected 2,1"},
    {"the diamond that reaches the quota opens the door",
     {"======", "=P*:E=", "======"}, 1, right, 2, "2: diamond-collected 2,1 door-opens 4,1"},
    {"stepping onto the open door wins",
     {"=====", "=P*E=", "====="}, 1, clickCell(3, 1), 3,
     "2: diamond-collected 2,1 door-opens 3,1; 3: win 3,1"},
    {"a push moves the stone one cell", {"======", "=PO..=", "======"}, 0, right, 2,
     "2: push 3,1"},
    {"a bomb lands and blasts",
     {"=======", "=..Q..=", "=.....=", "=#####=", "=P....=", "======="}, 0, none, 2,
     "2: blast 3,2"},
    {"a stone on the player: landing, blast, death",
     {"=====", "=.O.=", "=...=", "=.P.=", "====="}, 0, none, 2,
     "2: stone-lands 2,2 blast 2,3 death 2,3"},
    {"Escape blasts the player before the tick",
     {"=====", "=P.:=", "====="}, 0, escape, 1, "1: blast 1,1 death 1,1"},
    {"a stone on a butterfly bursts it",
     {"======", "=#O#P=", "=#.#.=", "=#B#.=", "=####=", "======"}, 0, none, 2,
     "2: stone-lands 2,2 butterfly-bursts 2,3"},
    {"lava grows",
     {"=========", "=.......=", "=LLLLLLL=", "=.......=", "=P......=", "========="}, 0, none,
     1, "1: lava-grows 4,1"},
};

class Events : public ::testing::TestWithParam<EventCase> {};

TEST_P(Events, EachTickReportsWhatHappenedInIt) {
  const EventCase& c = GetParam();
  World g = gameFromPicture(c.maze, c.quota);
  Report r;
  EventLog log;
  for (int tick = 1; tick <= c.ticks; ++tick) {
    // The input is given once. In the three-tick case that single click must carry the player over
    // the diamond and on to the door.
    step(g, r, tick == 1 ? c.input : Input{});
    // The label is the world's own count, so the expected texts also require it to be 1 after the
    // first step.
    log.endTick(r, g.ticksRun);
  }
  EXPECT_EQ(log.text(), c.heard);
}

INSTANTIATE_TEST_SUITE_P(Game, Events, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EventCase>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores, so the rest
                           // is dropped; two cases must therefore differ in more than spaces or
                           // punctuation. The cast is needed because isalnum is undefined for
                           // negative char values.
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// A field of lava grows nearly every tick, yet it is heard only now and then.
TEST(EventsOfLava, AreReportedAtMostOnceInEightTicks) {
  Rows maze(12, "=" + std::string(30, '.') + "=");
  maze.front() = maze.back() = std::string(32, '=');
  maze[6][15] = 'L';
  maze[1][1] = 'P';
  World g = gameFromPicture(maze);
  std::vector<std::uint32_t> reported;
  for (int tick = 1; tick <= 60; ++tick) {
    Report r;
    step(g, r);
    if (eventsText(r.events).find("lava-grows") != std::string::npos)
      reported.push_back(g.ticksRun);
  }
  // Without enough reports the loop below would compare nothing and pass; three give at least two
  // gaps.
  ASSERT_GE(reported.size(), 3u);
  for (std::size_t i = 1; i < reported.size(); ++i)
    EXPECT_GE(reported[i] - reported[i - 1], 8u) << "at tick " << reported[i];
}

}  // namespace
