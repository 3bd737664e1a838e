// A game session's input: taken at the top of a frame, recorded, and watched again.
#include "game/session.h"

#include <gtest/gtest.h>

#include "support/maze_picture.h"
#include "support/session_run.h"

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
  }
  World g;
  GameSession session{g};
};

using Kind = ReplayEvent::Kind;

}  // namespace

TEST_F(SessionTest, InputArrivingBetweenFramesWaitsForTheTopOfTheNextFrame) {
  bool takenAtOnce = true;
  session.start(3);
  runGame(session, [&](int frame) {
    if (frame == 2) {
      session.key(Key::Right);
      takenAtOnce = g.requestPending;
    }
    if (frame == 41) session.quit();
  });
  EXPECT_FALSE(takenAtOnce);
  // Frame 1 ran tick 1; frame 2 is the first of the sixteen that lead to tick 2. The quit after
  // frame 40 is taken at that frame's top.
  const std::vector<ReplayEvent> expected = {{.tick = 2, .frame = 1, .key = Key::Right},
                                             {.tick = 4, .frame = 7, .kind = Kind::Quit}};
  EXPECT_EQ(session.lastGame().events, expected);
  EXPECT_EQ(session.lastGame().seed, 3u);
  EXPECT_EQ(session.lastGame().ticks, 4u) << "the game ended in a frame before tick 4";
  EXPECT_EQ(g.playerX, 2) << "the key reached the game in frame 2";
}

TEST_F(SessionTest, AQuitAfterTheGameEndedIsNotRecorded) {
  // Escape: the player dies, the world comes to rest, and the game ends with "Koniec".
  session.start(1);
  const GameRun run = runGame(session, [&](int frame) {
    if (frame == 20) session.key(Key::Escape);
  });
  ASSERT_EQ(run.shown, std::vector<std::string>{"Koniec"});
  const Replay played = session.lastGame();
  session.quit();
  EXPECT_EQ(session.lastGame().events, played.events);
  EXPECT_EQ(session.lastGame().ticks, played.ticks);
  EXPECT_EQ(played.events.size(), 1u);
  EXPECT_EQ(played.ticks, g.ticksRun);
}

TEST_F(SessionTest, WatchingTakesTheReplayAndNotThePlayer) {
  Replay replay;
  replay.events = {{.tick = 2, .frame = 4, .key = Key::Right}};
  session.startWatching(replay, 11);
  EXPECT_TRUE(session.watching());
  const GameRun run = runGame(session, [&](int frame) {
    session.key(Key::Down);  // ignored while watching
    session.click(32 * 6, 32 * 1);
    if (frame == 60) session.quit();
  });
  EXPECT_FALSE(session.watching());
  EXPECT_EQ(g.playerX, 2) << "one step right, and no step down";
  EXPECT_EQ(g.playerY, 1);
  EXPECT_EQ(run.shown, std::vector<std::string>{}) << "a quit ends the watching quietly";
  EXPECT_EQ(session.lastGame().events, replay.events);
  EXPECT_EQ(session.lastGame().seed, 11u);
}

TEST_F(SessionTest, ThePreparedGameCanBeWatchedAgainToTheSameEnd) {
  session.start(5);
  const GameRun played = runGame(session, [&](int frame) {
    if (frame == 5) session.key(Key::Right);
    if (frame == 31) session.click(32 * 6 + 5, 32 * 1 + 30);  // the door
  });
  const std::vector<std::string> end = picture(g);
  ASSERT_EQ(played.shown, (std::vector<std::string>{"Gratulacje !", "Koniec"}));
  EXPECT_TRUE(session.won());

  // Again, on the maze as it was prepared.
  ASSERT_TRUE(session.prepareAgain());
  EXPECT_EQ(picture(g), kYard);
  EXPECT_EQ(session.clock().frameCounter, 15) << "the first frame runs tick 1 again";
  const Replay game = session.lastGame();
  session.startWatching(game, *game.seed);
  const GameRun watched = runGame(session);
  EXPECT_EQ(picture(g), end);
  EXPECT_EQ(watched.shown, played.shown);
  EXPECT_EQ(watched.frames, played.frames);
  EXPECT_TRUE(session.won());
}

TEST_F(SessionTest, RestartDropsTheRunningGameForANewOneOnThePreparedMaze) {
  EXPECT_FALSE(session.restart(2)) << "no game started yet";
  EXPECT_FALSE(session.running());

  // A played game, one step taken: restarted with a new seed and nothing of it recorded.
  session.start(5);
  runGame(session, [&](int frame) {
    if (frame == 5) session.key(Key::Right);
  }, 40);
  ASSERT_TRUE(session.running());
  ASSERT_EQ(g.playerX, 2);
  ASSERT_TRUE(session.restart(9));
  EXPECT_EQ(picture(g), kYard);
  EXPECT_TRUE(session.running());
  EXPECT_FALSE(session.watching());
  EXPECT_EQ(session.framesRun(), 0u);
  EXPECT_EQ(session.lastGame().seed, 9u);
  EXPECT_TRUE(session.lastGame().events.empty());
  runGame(session, [&](int frame) {
    if (frame == 3) session.quit();
  });
  const std::vector<ReplayEvent> quitOnly = {{.tick = 2, .frame = 1, .kind = Kind::Quit}};
  EXPECT_EQ(session.lastGame().events, quitOnly);

  // A watched replay, restarted halfway: watched again from its start with its own seed, to the
  // same end as a watching that was never restarted.
  Replay replay;
  replay.events = {{.tick = 2, .frame = 4, .key = Key::Right},
                   {.tick = 3, .key = Key::Right}};
  session.prepareAgain();
  session.startWatching(replay, 11);
  runGame(session, [&](int frame) {
    if (frame == 200) session.quit();
  });
  const std::vector<std::string> end = picture(g);
  session.prepareAgain();
  session.startWatching(replay, 11);
  runGame(session, {}, 40);
  ASSERT_TRUE(session.restart(12));
  EXPECT_TRUE(session.watching());
  EXPECT_EQ(picture(g), kYard);
  runGame(session, [&](int frame) {
    if (frame == 200) session.quit();
  });
  EXPECT_EQ(picture(g), end);
  EXPECT_EQ(session.lastGame().seed, 11u);
}

TEST_F(SessionTest, AHintIsMarkedForTheNextTickAndKeptWhenTheGameIsWatched) {
  session.start(5);
  runGame(session, [&](int frame) {
    if (frame == 5) session.key(Key::Right);
    if (frame == 20) session.markHint();  // after tick 2, in the frames that lead to tick 3
    if (frame == 21) session.markHint();  // the same hint asked again: one mark
    if (frame == 31) session.click(32 * 6 + 5, 32 * 1 + 30);
  });
  ASSERT_TRUE(session.won());
  EXPECT_TRUE(session.hinted());
  EXPECT_EQ(session.lastGame().hints, std::vector<std::uint32_t>{3});

  // Watching takes the marks of the replay and adds none.
  const Replay game = session.lastGame();
  ASSERT_TRUE(session.prepareAgain());
  session.startWatching(game, *game.seed);
  runGame(session, [&](int) { session.markHint(); });
  EXPECT_EQ(session.lastGame().hints, game.hints);

  ASSERT_TRUE(session.prepareAgain());
  session.start(5);
  runGame(session, [&](int frame) {
    if (frame == 3) session.quit();
  });
  EXPECT_FALSE(session.hinted()) << "a new game starts without the last one's hints";
}
