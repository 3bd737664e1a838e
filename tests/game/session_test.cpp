#include "game/session.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/maze_picture.h"

namespace {

// The player's way to the door leads over grass and the diamond of the quota; below it a stone
// falls at the start.
const std::vector<std::string> kYard = {
    "========",
    "=P.:*.E=",
    "=..::O.=",
    "=......=",
    "========",
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session.loadMazeText(mazText(kYard, 1), "yard.maz", error)) << error;
    platform.quitAfterFrames = 5000;  // a test that fails still ends
  }
  GameState g;
  GameSession session{g};
  FakePlatform platform{g};
};

using Kind = ReplayEvent::Kind;

}  // namespace

TEST_F(SessionTest, InputArrivingAfterTheTopOfAFrameWaitsForTheNextFrame) {
  bool takenAtOnce = true;
  platform.onSleep = [&](int frame) {
    if (frame == 1) {
      session.key(Key::Right);
      takenAtOnce = g.requestPending;
    }
    if (frame == 40) session.quit();
  };
  session.start(3);
  session.run(platform);
  EXPECT_FALSE(takenAtOnce);
  // Frame 1 ran tick 1; frame 2 is the first of the sixteen that lead to tick 2.
  const std::vector<ReplayEvent> expected = {{.tick = 2, .frame = 1, .key = Key::Right},
                                             {.tick = 4, .frame = 7, .kind = Kind::Quit}};
  EXPECT_EQ(session.lastGame().events, expected);
  EXPECT_EQ(session.lastGame().seed, 3u);
  EXPECT_EQ(session.lastGame().ticks, 4u) << "the game ended in a frame before tick 4";
  EXPECT_EQ(g.playerX, 2) << "the key reached the game in frame 2";
}

TEST_F(SessionTest, AQuitInTheLastFrameCountsButNotOneWhileKoniecIsShown) {
  // Escape: the player dies, the world comes to rest, and the game ends with "Koniec".
  platform.onEvents = [&](int frame) {
    if (frame == 20) session.key(Key::Escape);
  };
  for (const bool inLastFrame : {true, false}) {
    SCOPED_TRACE(inLastFrame ? "quit in the last frame's sleep" : "quit while Koniec is shown");
    ASSERT_TRUE(session.prepareAgain());
    platform.messages.clear();
    platform.frames = 0;
    platform.onSleep = [&](int) {
      if (inLastFrame && g.gameOver) session.quit();
    };
    platform.onMessage = [&](const std::string&) {
      if (!inLastFrame) session.quit();
    };
    session.start(1);
    session.run(platform);
    const std::vector<ReplayEvent>& events = session.lastGame().events;
    ASSERT_EQ(events.size(), inLastFrame ? 2u : 1u);
    if (inLastFrame) {
      EXPECT_EQ(events[1].kind, Kind::Quit);
      EXPECT_EQ(events[1].frame, 16) << "the game came to rest in a tick";
      EXPECT_EQ(events[1].tick, g.ticksRun);
    }
    EXPECT_EQ(platform.messages, inLastFrame ? std::vector<std::string>{}
                                             : std::vector<std::string>{"Koniec"});
  }
}

TEST_F(SessionTest, WatchingTakesTheReplayAndNotThePlayer) {
  Replay replay;
  replay.events = {{.tick = 2, .frame = 4, .key = Key::Right}};
  platform.onEvents = [&](int frame) {
    session.key(Key::Down);  // ignored while watching
    session.click(32 * 6, 32 * 1);
    if (frame == 60) session.quit();
  };
  session.startWatching(replay, 11);
  EXPECT_TRUE(session.watching());
  session.run(platform);
  EXPECT_FALSE(session.watching());
  EXPECT_EQ(g.playerX, 2) << "one step right, and no step down";
  EXPECT_EQ(g.playerY, 1);
  EXPECT_TRUE(platform.messages.empty()) << "a quit ends the watching quietly";
  EXPECT_EQ(session.lastGame().events, replay.events);
  EXPECT_EQ(session.lastGame().seed, 11u);
}

TEST_F(SessionTest, ThePreparedGameCanBeWatchedAgainToTheSameEnd) {
  platform.onEvents = [&](int frame) {
    if (frame == 5) session.key(Key::Right);
    if (frame == 31) session.click(32 * 6 + 5, 32 * 1 + 30);  // the door
  };
  g.frameDelay = 7;
  session.start(5);
  session.run(platform);
  const std::vector<std::string> played = picture(g);
  const std::vector<std::string> messages = platform.messages;
  ASSERT_EQ(messages, (std::vector<std::string>{"Gratulacje !", "Koniec"}));

  // Again at another speed, on the maze as it was prepared.
  g.frameDelay = 1;
  ASSERT_TRUE(session.prepareAgain());
  EXPECT_EQ(g.frameDelay, 1);
  EXPECT_EQ(picture(g), kYard);
  FakePlatform again(g);
  const Replay game = session.lastGame();
  session.startWatching(game, *game.seed);
  session.run(again);
  EXPECT_EQ(picture(g), played);
  EXPECT_EQ(again.messages, messages);
  EXPECT_EQ(again.frames, platform.frames);
}
