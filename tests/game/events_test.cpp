// What a game reports to its listener, tick by tick: one small maze per event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frame_loop.h"
#include "game/player.h"
#include "support/maze_picture.h"

namespace {

using Rows = std::vector<std::string>;

// Writes what it hears as "T: name x,y name x,y; T: ...", T the tick that followed the event,
// so an input between ticks counts toward the next one; ticks that report nothing are left out.
class EventLog : public GameEvents {
 public:
  void report(GameEvent event, int x, int y) override {
    line_ += std::string(" ") + gameEventName(event) + " " + std::to_string(x) + "," +
             std::to_string(y);
  }
  // Must follow the tick it names. A silent tick returns before the separator is written, so "; "
  // stands only between ticks that reported something.
  void endTick(std::uint32_t tick) {
    if (line_.empty()) return;
    if (!text_.empty()) text_ += "; ";
    text_ += std::to_string(tick) + ":" + line_;
    line_.clear();
  }
  const std::string& text() const { return text_; }

 private:
  // line_ gathers the events since the last endTick, text_ the finished ticks; text() does not
  // show what is still in line_.
  std::string line_, text_;
};

struct EventCase {
  const char* name;
  Rows maze;
  std::uint16_t quota;
  // Called unconditionally, so a case without input passes none: calling an empty std::function
  // would throw.
  std::function<void(GameState&)> input;  // before the first tick
  int ticks;
  std::string heard;
};

void none(GameState&) {}
void right(GameState& g) { FormKeyDown(g, Key::Right); }
void escape(GameState& g) { FormKeyDown(g, Key::Escape); }
void clickCell(GameState& g, int x, int y) { ImageMouseDown(g, 32 * x + 16, 32 * y + 16); }

// Coordinates are column,row counted from 0 with the border included. A fall is planned in one
// tick and carried out in the next, so a stone at 2,1 lands at 2,2 in tick 2. The order within a
// tick is part of the expected text: the diamond is collected before the door opens.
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
     {"=====", "=P*E=", "====="}, 1, [](GameState& g) { clickCell(g, 3, 1); }, 3,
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
  GameState g = gameFromPicture(c.maze, c.quota);
  EventLog log;
  // Attached before the input runs, because Escape reports its blast and death ahead of tick 1;
  // the first endTick then files them under 1.
  g.events = &log;
  c.input(g);
  for (int tick = 1; tick <= c.ticks; ++tick) {
    RunTick(g);
    log.endTick(g.ticksRun);
  }
  EXPECT_EQ(log.text(), c.heard);
}

INSTANTIATE_TEST_SUITE_P(Game, Events, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EventCase>& info) {
                           std::string name;
                           // GoogleTest accepts no spaces or punctuation in these names and needs
                           // them distinct, so two case names must differ in their letters or
                           // digits.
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
  GameState g = gameFromPicture(maze);
  EventLog log;
  g.events = &log;
  std::vector<std::uint32_t> reported;
  for (int tick = 1; tick <= 60; ++tick) {
    RunTick(g);
    log.endTick(g.ticksRun);
    if (log.text().find("lava-grows") != std::string::npos) reported.push_back(g.ticksRun);
    // A fresh log makes text() cover a single tick. Assigning keeps the object in place, so
    // g.events still points at it.
    log = EventLog();
  }
  // Three reports give at least two gaps to compare; with fewer than two reports the loop would
  // pass without checking anything.
  ASSERT_GE(reported.size(), 3u);
  for (std::size_t i = 1; i < reported.size(); ++i)
    EXPECT_GE(reported[i] - reported[i - 1], 8u) << "at tick " << reported[i];
}

// Listening never changes the game: the same maze and seed with and without a listener end in
// the same state.
TEST(EventsListener, ChangesNothingInTheGame) {
  const Rows maze = {
      "============",
      "=P:::O:*:Q:=",
      "=::.:*:O:.:=",
      "=:B...:.L..=",
      "=::.:D:.:::=",
      "=O*:...:M:*=",
      "=:::::::..E=",
      "============",
  };
  GameState quiet = gameFromPicture(maze, 3), heard = gameFromPicture(maze, 3);
  EventLog log;
  heard.events = &log;
  for (GameState* g : {&quiet, &heard}) {
    // Both games need the same seed and the same click, here on the exit, or they could part for
    // reasons other than the listener.
    g->random.seed(11);
    clickCell(*g, 10, 6);
    for (int tick = 0; tick < 80; ++tick) RunTick(*g);
  }
  // Called once after the 80 ticks, so their events land under a single number; the check below
  // needs just a non-empty text, proof that the listener was called.
  log.endTick(heard.ticksRun);
  EXPECT_FALSE(log.text().empty());
  EXPECT_EQ(picture(heard), picture(quiet));
  for (int x = 0; x <= quiet.maxX; ++x)
    for (int y = 0; y <= quiet.maxY; ++y) {
      EXPECT_EQ(heard.motion.at(x, y), quiet.motion.at(x, y)) << x << "," << y;
      EXPECT_EQ(heard.claims.at(x, y), quiet.claims.at(x, y)) << x << "," << y;
    }
  EXPECT_EQ(heard.diamondsCollected, quiet.diamondsCollected);
  EXPECT_EQ(heard.playerAlive, quiet.playerAlive);
  // Drawing the next number compares the generators themselves: an extra draw made in one game
  // would put them out of step, even where the boards still agree.
  EXPECT_EQ(heard.random(), quiet.random());
}

}  // namespace
