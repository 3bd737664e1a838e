// A game session's frames: when the ticks run, how the movers slide, how a game ends, and what
// the frames hand the canvas, the listener and the count display.
#include "game/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "maze/tiles.h"
#include "support/maze_picture.h"
#include "support/session_run.h"

namespace {
// A closed room with a player who never moves and nothing else: the game runs until quit.
const std::vector<std::string> kQuietRoom = {
    "=====",
    "=P..=",
    "=..E=",
    "=====",
};

using Strings = std::vector<std::string>;
}  // namespace

TEST(SessionFrames, TheFirstFrameTicksAndThenEverySixteenth) {
  PictureGame game(kQuietRoom);
  std::vector<std::uint32_t> ticks;
  std::vector<int> ticked;
  for (int frame = 1; frame <= 40; ++frame) {
    if (game.session.runFrame().ticked) ticked.push_back(frame);
    ticks.push_back(game.g.ticksRun);
  }
  EXPECT_EQ(ticked, (std::vector<int>{1, 17, 33}));
  EXPECT_EQ(ticks[15], 1u);
  EXPECT_EQ(ticks[16], 2u);
  EXPECT_EQ(ticks[39], 3u);
  EXPECT_EQ(game.session.framesRun(), 40u);
  EXPECT_TRUE(game.session.running());
}

TEST(SessionFrames, TheSlideOffsetRunsTwoToThirtyTwoBetweenTicks) {
  PictureGame game(kQuietRoom);
  std::vector<int> offsets;
  for (int frame = 1; frame <= 17; ++frame) {
    game.session.runFrame();
    offsets.push_back(game.session.clock().slideOffset);
  }
  // Frame 1 runs tick 1 at the full cell; then 2, 4, ... up to the next tick's frame.
  EXPECT_EQ(offsets[0], 32);
  EXPECT_EQ(offsets[1], 2);
  EXPECT_EQ(offsets[2], 4);
  EXPECT_EQ(offsets[16], 32);
  EXPECT_EQ(game.session.clock().frameCounter, 0) << "reset by the tick";
}

TEST(SessionFrames, StartingPutsTheGoalAtThePlayerAndNoFrameRunsOutsideAGame) {
  World g;
  GameSession session(g);
  std::string error;
  ASSERT_TRUE(session.loadMazeText(mazText(kQuietRoom, 1), "room.maz", error)) << error;
  EXPECT_FALSE(session.runFrame().ran) << "not started";
  g.goalX = g.goalY = 3;
  g.targetX = 2;
  g.requestPending = true;
  session.start(1);
  EXPECT_EQ(g.goalX, 1);
  EXPECT_EQ(g.goalY, 1);
  EXPECT_EQ(g.targetX, 0);
  EXPECT_FALSE(g.requestPending);
  session.quit();
  session.runFrame();  // takes the quit
  EXPECT_FALSE(session.running());
  const GameSession::Frame after = session.runFrame();
  EXPECT_FALSE(after.ran);
  EXPECT_EQ(session.framesRun(), 1u);
}

// A quit ends the game at once, after the last frame run, and is recorded as taken at that
// frame's top; before any frame, it is taken at the first frame's top.
TEST(SessionFrames, AQuitEndsTheGameAfterTheLastFrameQuietly) {
  struct Case {
    int framesBefore;
    std::uint32_t tick;
    int frame;
    int framesRun;
  };
  const Case cases[] = {{0, 1, 16, 1}, {5, 2, 4, 5}, {17, 2, 16, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE("quit after " + std::to_string(c.framesBefore) + " frames");
    PictureGame game(kQuietRoom);
    const GameRun run = runGame(game.session, [&](int frame) {
      if (frame == c.framesBefore + 1) game.session.quit();
    });
    EXPECT_EQ(run.shown, Strings{}) << "no Koniec after a quit";
    EXPECT_EQ(run.failure, "");
    EXPECT_FALSE(game.session.running());
    EXPECT_TRUE(game.session.lost());
    EXPECT_EQ(game.session.framesRun(), static_cast<std::uint64_t>(c.framesRun));
    const std::vector<ReplayEvent> quit = {
        {.tick = c.tick, .frame = c.frame, .kind = ReplayEvent::Kind::Quit}};
    EXPECT_EQ(game.session.lastGame().events, quit);
  }
}

TEST(SessionFrames, AGameEndedWithoutQuittingSaysKoniecAfterItsLastFrame) {
  // After a click on the corner (0, 0), the next request ends the game: here a key before frame 3.
  PictureGame game(kQuietRoom);
  const GameRun run = runGame(game.session, [&](int frame) {
    if (frame == 1) game.session.click(5, 5);
    if (frame == 3) game.session.key(Key::Right);
  });
  EXPECT_EQ(run.frames, 3);
  EXPECT_EQ(run.shown, Strings{"Koniec"});
  EXPECT_TRUE(game.session.lost());
}

TEST(SessionFrames, AFailureEndsTheGameAndGivesItsReason) {
  // A canvas that fails with the second picture it is asked for: the player standing after
  // tick 2, in frame 17.
  struct FailingCanvas : Canvas {
    std::function<void()> fail;
    int drawn = 0;
    void DrawSprite(PictureList, int, int, int) override {
      if (++drawn == 2) fail();
    }
  };
  struct Case {
    std::function<void()> fail;
    std::string reason;
  };
  const Case cases[] = {
      {[] { throw std::runtime_error("picture gone"); }, "picture gone"},
      {[] { throw 42; }, "nieznany błąd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    PictureGame game(kQuietRoom);
    FailingCanvas canvas;
    canvas.fail = c.fail;
    game.session.setCanvas(&canvas);
    const GameRun run = runGame(game.session);
    EXPECT_EQ(run.failure, c.reason);
    EXPECT_EQ(run.frames, 17);
    EXPECT_EQ(run.shown, Strings{}) << "no Koniec after a failure";
    EXPECT_TRUE(game.g.gameOver);
    EXPECT_FALSE(game.session.running());
  }
}

TEST(SessionFrames, AMazeWithoutAPlayerEndsInTheFirstTick) {
  PictureGame game({"=====", "=...=", "=..E=", "====="});
  const GameRun run = runGame(game.session);
  EXPECT_EQ(run.frames, 1);
  EXPECT_EQ(run.shown, (Strings{"Nie ma mnie :(", "Koniec"}));
  // The standing picture is drawn at (0, 0) all the same.
  ASSERT_FALSE(game.canvas.sprites.empty());
  EXPECT_EQ(game.canvas.sprites.back(), (Sprite{il_inn, 0, 0, inn::PlayerStanding}));
}

TEST(SessionFrames, AfterThePlayerDiesTheWorldRunsUntilNothingFalls) {
  // Escape in the first frame kills the player; a stone above an open shaft still falls.
  PictureGame game({
      "=======",
      "=P.O..=",
      "=:#.#:=",
      "=:#.#:=",
      "=:#.#:=",
      "=:###E=",
      "=======",
  });
  game.session.key(Key::Escape);
  const GameRun run = runGame(game.session);
  EXPECT_FALSE(game.g.playerAlive);
  EXPECT_EQ(run.shown, Strings{"Koniec"});
  // The stone fell three rows, one per tick (ticks 2-4 carry out falls planned in ticks 1-3);
  // tick 4 plans nothing more, so the game ends in its frame.
  EXPECT_EQ(game.g.cells.at(3, 4), tile::Stone);
  EXPECT_EQ(game.g.ticksRun, 4u);
  EXPECT_EQ(run.frames, 1 + 3 * 16);
}

TEST(SessionFrames, TheServicesGetTheEventsTheCountAndTheDoor) {
  // Three diamonds for a quota of two, then the door.
  PictureGame game({"========", "=P***.E=", "=######=", "========"}, 2);
  const GameRun run = runGame(game.session, [&](int frame) {
    if (frame == 1) game.session.click(6 * 32, 32);
  });
  EXPECT_EQ(eventsText(game.listener.heard),
            "diamond-collected 2,1 diamond-collected 3,1 door-opens 6,1 diamond-collected 4,1 "
            "win 6,1");
  EXPECT_EQ(game.count.texts, (Strings{"1 / 2", "2 / 2", "3 / 2"}));
  EXPECT_EQ(game.count.colours, (std::vector<Rgb>{kCountGreen}));
  const Sprite openDoor{il_inn, 6 * 32, 32, inn::OpenDoor};
  const auto& sprites = game.canvas.sprites;
  EXPECT_EQ(std::count(sprites.begin(), sprites.end(), openDoor), 1);
  EXPECT_EQ(sprites.back(), (Sprite{il_inn, 6 * 32, 32, inn::PlayerAtExit}));
  EXPECT_EQ(run.shown, (Strings{"Gratulacje !", "Koniec"}));
  EXPECT_TRUE(game.session.won());
}

// The services only watch: the same maze, seed and input with and without them end alike.
TEST(SessionFrames, TheServicesChangeNothingInTheGame) {
  const std::vector<std::string> maze = {
      "============",
      "=P:::O:*:Q:=",
      "=::.:*:O:.:=",
      "=:B...:.L..=",
      "=::.:D:.:::=",
      "=O*:...:M:*=",
      "=:::::::..E=",
      "============",
  };
  PictureGame served(maze, 3, 11);
  World quiet;
  GameSession alone(quiet);
  std::string error;
  ASSERT_TRUE(alone.loadMazeText(mazText(maze, 3), "m.maz", error)) << error;
  alone.start(11);
  for (GameSession* s : {&served.session, &alone}) {
    s->click(32 * 10 + 16, 32 * 6 + 16);
    runGame(*s, {}, 80 * 16);
  }
  EXPECT_FALSE(served.listener.heard.empty());
  EXPECT_FALSE(served.canvas.sprites.empty());
  const World& heard = served.g;
  EXPECT_EQ(picture(heard), picture(quiet));
  EXPECT_TRUE(heard.motion == quiet.motion);
  EXPECT_TRUE(heard.claims == quiet.claims);
  EXPECT_EQ(heard.diamondsCollected, quiet.diamondsCollected);
  EXPECT_EQ(heard.playerAlive, quiet.playerAlive);
  EXPECT_EQ(heard.ticksRun, quiet.ticksRun);
  EXPECT_TRUE(heard.random == quiet.random);
}
