#include "game/frame_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/player.h"
#include "support/fake_platform.h"
#include "support/maze_picture.h"

namespace {
// A closed room with a player who never moves and nothing else: the game runs until quit.
const std::vector<std::string> kQuietRoom = {
    "=====",
    "=P..=",
    "=..E=",
    "=====",
};
}  // namespace

TEST(FrameLoop, FirstFrameTicksAndThenEverySixteenth) {
  GameState g = gameFromPicture(kQuietRoom, 1);
  FakePlatform p(g);
  p.quitAfterFrames = 40;
  FormActivate(g);
  ASSERT_EQ(p.frames, 40);
  // Tick 1 in frame 1, tick 2 in frame 17, tick 3 in frame 33.
  EXPECT_EQ(p.ticksAtPresent[0], 1u);
  EXPECT_EQ(p.ticksAtPresent[15], 1u);
  EXPECT_EQ(p.ticksAtPresent[16], 2u);
  EXPECT_EQ(p.ticksAtPresent[32], 3u);
  EXPECT_EQ(p.ticksAtPresent[39], 3u);
  EXPECT_TRUE(p.messages.empty()) << "quitting shows no closing message";
  EXPECT_EQ(p.sleeps.size(), 40u);
  EXPECT_EQ(p.sleeps[0], 30);
}

TEST(FrameLoop, SlideOffsetRunsTwoToThirtyTwoBetweenTicks) {
  GameState g = gameFromPicture(kQuietRoom, 1);
  FakePlatform p(g);
  std::vector<int> offsets;
  p.onEvents = [&](int frame) {
    if (frame > 1) offsets.push_back(g.slideOffset);
  };
  p.quitAfterFrames = 18;
  FormActivate(g);
  // Frames 2..17 saw the offset of the frame before them: 32 (the tick frame), then 2, 4, ...
  ASSERT_EQ(offsets.size(), 17u);
  EXPECT_EQ(offsets[0], 32);
  EXPECT_EQ(offsets[1], 2);
  EXPECT_EQ(offsets[16], 32);
}

TEST(FrameLoop, GameOverAlreadySetRunsNoFrameAndShowsNothing) {
  GameState g = gameFromPicture(kQuietRoom, 1);
  g.gameOver = true;
  FakePlatform p(g);
  FormActivate(g);
  EXPECT_EQ(p.frames, 0);
  EXPECT_TRUE(p.messages.empty());
  // The walk is reset all the same.
  EXPECT_EQ(g.goalX, 1);
  EXPECT_EQ(g.goalY, 1);
}

TEST(FrameLoop, TheFrameInWhichTheGameIsQuitRunsToItsEnd) {
  GameState g = gameFromPicture(kQuietRoom, 1);
  FakePlatform p(g);
  p.onEvents = [&](int frame) {
    if (frame == 5) {
      g.gameOver = true;
      g.quietEnd = true;
    }
  };
  FormActivate(g);
  EXPECT_EQ(p.frames, 5);
  EXPECT_EQ(p.presents, 5);
  EXPECT_EQ(p.sleeps.size(), 5u);
  EXPECT_TRUE(p.messages.empty());
}

TEST(FrameLoop, AGameEndedWithoutQuittingSaysKoniec) {
  GameState g = gameFromPicture(kQuietRoom, 1);
  FakePlatform p(g);
  p.onEvents = [&](int frame) {
    if (frame == 3) g.gameOver = true;
  };
  FormActivate(g);
  EXPECT_EQ(p.messages, std::vector<std::string>{"Koniec"});
}

TEST(FrameLoop, AFailureInsideTheLoopEndsTheGameAndGivesItsReason) {
  GameState g = gameFromPicture(kQuietRoom, 1);
  FakePlatform p(g);
  p.onEvents = [&](int frame) {
    if (frame == 20) throw std::runtime_error("picture gone");
  };
  EXPECT_EQ(FormActivate(g), "picture gone");
  EXPECT_EQ(p.frames, 20);
  EXPECT_TRUE(p.messages.empty()) << "no Koniec after a failure";
  EXPECT_TRUE(g.gameOver);
  // A game that ends normally reports nothing.
  GameState quiet = gameFromPicture(kQuietRoom, 1);
  FakePlatform q(quiet);
  q.quitAfterFrames = 3;
  EXPECT_EQ(FormActivate(quiet), "");
}

TEST(FrameLoop, NoSleepWithAZeroDelay) {
  GameState g = gameFromPicture(kQuietRoom, 1);
  g.frameDelay = 0;
  FakePlatform p(g);
  p.quitAfterFrames = 3;
  FormActivate(g);
  EXPECT_TRUE(p.sleeps.empty());
}

TEST(FrameLoop, AMazeWithoutPlayerEndsInTheFirstTick) {
  GameState g = gameFromPicture({"=====", "=...=", "=..E=", "====="}, 1);
  FakePlatform p(g);
  RecordingCanvas canvas;
  g.canvas = &canvas;
  FormActivate(g);
  EXPECT_EQ(p.frames, 1);
  EXPECT_EQ(p.messages, (std::vector<std::string>{"Nie ma mnie :(", "Koniec"}));
  // The standing picture is drawn at (0, 0) all the same.
  ASSERT_FALSE(canvas.sprites.empty());
  EXPECT_EQ(canvas.sprites.back(), (Sprite{il_inn, 0, 0, 13}));
}

TEST(FrameLoop, AfterThePlayerDiesTheWorldRunsUntilNothingFalls) {
  // Escape in the first frame kills the player; a stone above an open shaft still falls.
  GameState g = gameFromPicture({
      "=======",
      "=P.O..=",
      "=:#.#:=",
      "=:#.#:=",
      "=:#.#:=",
      "=:###E=",
      "=======",
  }, 1);
  FakePlatform p(g);
  p.onEvents = [&](int frame) {
    if (frame == 1) FormKeyDown(g, Key::Escape);
  };
  FormActivate(g);
  EXPECT_FALSE(g.playerAlive);
  EXPECT_EQ(p.messages, std::vector<std::string>{"Koniec"});
  // The stone fell three rows, one per tick (ticks 2-4 carry out falls planned in ticks 1-3);
  // tick 4 plans nothing more, so the game ends there.
  EXPECT_EQ(g.cells.at(3, 4), 104);
  EXPECT_EQ(g.ticksRun, 4u);
}
