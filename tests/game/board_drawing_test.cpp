// Drawing the board during a game: what each frame draws, and how cells and movers are drawn.
#include "drawing/board_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "maze/tiles.h"
#include "support/maze_picture.h"
#include "support/recording.h"
#include "support/session_run.h"

namespace {
// Runs the frames between two ticks (frame counter 1..16, the last one running the tick) and
// returns what each frame drew, frame by frame.
std::vector<std::vector<Sprite>> framesUntilNextTick(PictureGame& game) {
  std::vector<std::vector<Sprite>> frames;
  // The body runs before the counter is tested, because right after a tick the counter already
  // stands at 0. The loop ends with the frame that brings it back to 0, so the tick's own drawing
  // is the last entry; a game that stops sooner gives a shorter list.
  do {
    game.canvas.sprites.clear();
    game.session.runFrame();
    frames.push_back(game.canvas.sprites);
  } while (game.session.clock().frameCounter != 0 && game.session.running());
  return frames;
}
}  // namespace

TEST(BoardDrawing, AFallingDiamondSlidesTwoPixelsAFrameThroughItsSixteenPictures) {
  PictureGame game({"=====", "=.*.=", "=...=", "=.#.=", "=P.E=", "====="});
  const World& g = game.g;
  game.session.runFrame();  // the first frame runs tick 1, which plans the fall
  ASSERT_EQ(g.motion.at(2, 1), 4);
  const auto frames = framesUntilNextTick(game);
  ASSERT_EQ(frames.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    // The diamond starts in row 1, at y = 32, and i counts from 0: frame 1 draws picture 0 at y =
    // 34, frame 16 draws picture 15 at y = 64, exactly the top of row 2.
    const Sprite diamond{il_dia, 64, 32 + 2 * (i + 1), i};
    EXPECT_NE(std::find(frames[i].begin(), frames[i].end(), diamond), frames[i].end())
        << "frame " << i + 1;
  }
  EXPECT_EQ(g.cells.at(2, 2), tile::Diamond) << "the tick then moved it into the cell below";
}

TEST(BoardDrawing, APushedStoneSlidesWithThePushingPlayer) {
  PictureGame game({"======", "=PO..=", "=####=", "======"});
  // Pressed before the first frame, so tick 1 already finds the key and plans the push.
  game.session.key(Key::Right);
  game.session.runFrame();  // tick 1 plans the push
  ASSERT_TRUE(game.g.pushing);
  const auto frames = framesUntilNextTick(game);
  // frames[4] is the fifth frame after the tick, so both are shifted by 5 * 2 = 10 pixels.
  // Comparing the whole list also fixes the order, player before stone, and rules out further
  // sprites.
  const std::vector<Sprite> fifth = {{il_b_pr, 32 + 10, 32, 4}, {il_inn, 64 + 10, 32, inn::Stone}};
  EXPECT_EQ(frames[4], fifth);
}

TEST(BoardDrawing, AStandingPlayerIsDrawnOncePerTickNotInTheFrames) {
  PictureGame game({"=====", "=P.E=", "====="});
  game.session.runFrame();
  const auto frames = framesUntilNextTick(game);
  ASSERT_EQ(frames.size(), 16u);
  // Nothing moves or is animated in this maze, so the 15 frames between ticks must draw nothing;
  // index 15 is the frame that runs the tick.
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(frames[i].empty()) << "frame " << i + 1;
  EXPECT_EQ(frames[15], (std::vector<Sprite>{{il_inn, 32, 32, inn::PlayerStanding}}));
}

TEST(BoardDrawing, TheAnimationNeverDrawsTheBorderRing) {
  // Animated tiles everywhere, on the ring too.
  const World g = gameFromPicture({"*B*D*", "DLDL*", "*~P~B", "BDLD*", "*BE**"}, 1);
  RecordingCanvas canvas;
  AnimateBoard(canvas, g, FramePose{.frameCounter = 3, .slideOffset = 6});
  ASSERT_FALSE(canvas.sprites.empty());
  for (const Sprite& s : canvas.sprites) {
    // The inner cells are 1 to 3, so they draw at 32 to 96, shifted by 6 at most. A ring tile
    // would fall outside, at 0 + 6 = 6 or 128 - 6 = 122 at the nearest.
    EXPECT_GE(s.x, 32 - 6);
    EXPECT_LE(s.x, 3 * 32 + 6);
    EXPECT_GE(s.y, 32 - 6);
    EXPECT_LE(s.y, 3 * 32 + 6);
  }
}

TEST(BoardDrawing, WhatTheAnimationDrawsByCodeAndMotion) {
  struct Case {
    char tile;
    int motion;
    bool drawn;
    int dx, dy;
  };
  // Motions 1, 2, 3 and 4 slide right, up, left and down by the whole slideOffset, so {'O', 3}
  // expects x = 32 - 8 = 24. The tile decides too: motion 2 draws a 'B' but not a '*'.
  const Case cases[] = {
      {'*', 0, true, 0, 0},   {'*', 2, false, 0, 0},  {'*', 11, false, 0, 0}, {'*', 4, true, 0, 8},
      {'O', 0, false, 0, 0},  {'O', 3, true, -8, 0},  {'B', 11, false, 0, 0}, {'B', 2, true, 0, -8},
      {'D', 13, true, 0, 0},  {'D', 23, true, 0, 0},  {'D', 1, true, 8, 0},   {'L', 0, true, 0, 0},
      {'L', 11, false, 0, 0}, {'Q', 0, false, 0, 0},  {'Q', 4, true, 0, 8},   {'~', 7, true, 0, 0},
      {'#', 0, false, 0, 0},  {'M', 1, false, 0, 0},  {'q', 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    World g = gameFromPicture({"===", std::string("=") + c.tile + "=", "==="}, 1);
    RecordingCanvas canvas;
    g.motion.set(1, 1, static_cast<std::uint8_t>(c.motion));
    AnimateBoard(canvas, g, FramePose{.frameCounter = 4, .slideOffset = 8});
    ASSERT_EQ(canvas.sprites.size(), c.drawn ? 1u : 0u) << c.tile << " motion " << c.motion;
    if (c.drawn) {
      EXPECT_EQ(canvas.sprites[0].x, 32 + c.dx) << c.tile << " motion " << c.motion;
      EXPECT_EQ(canvas.sprites[0].y, 32 + c.dy) << c.tile << " motion " << c.motion;
    }
  }
}

TEST(BoardDrawing, DrawCellDrawsStillPicturesAndSkipsTheRest) {
  struct Case {
    std::uint8_t code;
    bool drawn;
    PictureList list;
    int index;
  };
  // Tiles taken from an animated list are shown with index 15, the picture on which the falling
  // diamond's slide also ends. Rows with drawn false carry filler in list and index.
  const Case cases[] = {
      {tile::Empty, true, il_inn, inn::Empty},
      {tile::Diamond, true, il_dia, 15},
      {tile::ExitDoor, true, il_inn, inn::ClosedDoor},
      {tile::OpenExitDoor, true, il_inn, inn::OpenDoor},
      {tile::Stone, true, il_inn, inn::Stone},
      {tile::Butterfly, true, il_mot, 15},
      {tile::HitButterfly, true, il_inn, inn::HitButterfly},
      {tile::MagicWall, true, il_inn, inn::MagicWall},
      {tile::Devil, true, il_dev, 15},
      {tile::Lava, true, il_law, 15},
      {tile::PrimedBomb, true, il_inn, inn::PrimedBomb},
      {tile::Wall, false, il_inn, 0},
      {tile::Grass, false, il_inn, 0},
      {tile::BorderWall, false, il_inn, 0},
      {tile::Player, false, il_inn, 0},
      {tile::Bomb, false, il_inn, 0},
      {tile::Fire, false, il_inn, 0},
      {0, false, il_inn, 0},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    // Column 3, row 2 gives x = 96, y = 64; the unequal values would expose swapped coordinates.
    DrawCell(canvas, 3, 2, c.code);
    if (c.drawn)
      EXPECT_EQ(canvas.sprites, (std::vector<Sprite>{{c.list, 96, 64, c.index}})) << int(c.code);
    else
      EXPECT_TRUE(canvas.sprites.empty()) << int(c.code);
  }
}

TEST(BoardDrawing, AnUnknownMoverDrawsNothing) {
  RecordingCanvas canvas;
  DrawMover(canvas, 1, 1, 0, 0, tile::Wall, FramePose{.frameCounter = 1, .slideOffset = 2});
  EXPECT_TRUE(canvas.sprites.empty());
}
