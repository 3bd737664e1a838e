#include "game/board_drawing.h"

#include <gtest/gtest.h>

#include "game/frame_loop.h"
#include "game/player.h"
#include "maze/tiles.h"
#include "support/fake_platform.h"
#include "support/maze_picture.h"

namespace {
// Runs the frames between two ticks (frame counter 1..16, the last one running the tick) and
// returns what each frame drew, frame by frame.
std::vector<std::vector<Sprite>> framesUntilNextTick(GameState& g, RecordingCanvas& canvas) {
  std::vector<std::vector<Sprite>> frames;
  do {
    canvas.sprites.clear();
    RunFrame(g);
    frames.push_back(canvas.sprites);
  } while (g.frameCounter != 0);
  return frames;
}

bool drewAt(const std::vector<Sprite>& sprites, int x, int y) {
  for (const Sprite& s : sprites)
    if (s.x == x && s.y == y) return true;
  return false;
}
}  // namespace

TEST(BoardDrawing, AFallingDiamondSlidesTwoPixelsAFrameThroughItsSixteenPictures) {
  GameState g = gameFromPicture({"=====", "=.*.=", "=...=", "=.#.=", "=P.E=", "====="}, 1);
  RecordingCanvas canvas;
  g.canvas = &canvas;
  g.frameDelay = 0;
  RunFrame(g);  // the first frame runs tick 1, which plans the fall
  ASSERT_EQ(g.motion.at(2, 1), 4);
  const auto frames = framesUntilNextTick(g, canvas);
  ASSERT_EQ(frames.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const Sprite diamond{il_dia, 64, 32 + 2 * (i + 1), i};
    EXPECT_NE(std::find(frames[i].begin(), frames[i].end(), diamond), frames[i].end())
        << "frame " << i + 1;
  }
  EXPECT_EQ(g.cells.at(2, 2), tile::Diamond) << "the tick then moved it into the cell below";
}

TEST(BoardDrawing, APushedStoneSlidesWithThePushingPlayer) {
  GameState g = gameFromPicture({"======", "=PO..=", "=####=", "======"}, 1);
  RecordingCanvas canvas;
  g.canvas = &canvas;
  FormKeyDown(g, Key::Right);
  RunFrame(g);  // tick 1 plans the push
  ASSERT_TRUE(g.pushing);
  const auto frames = framesUntilNextTick(g, canvas);
  const std::vector<Sprite> fifth = {{il_b_pr, 32 + 10, 32, 4}, {il_inn, 64 + 10, 32, inn::Stone}};
  EXPECT_EQ(frames[4], fifth);
}

TEST(BoardDrawing, AStandingPlayerIsDrawnOncePerTickNotInTheFrames) {
  GameState g = gameFromPicture({"=====", "=P.E=", "====="}, 1);
  RecordingCanvas canvas;
  g.canvas = &canvas;
  RunFrame(g);
  const auto frames = framesUntilNextTick(g, canvas);
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(frames[i].empty()) << "frame " << i + 1;
  EXPECT_EQ(frames[15], (std::vector<Sprite>{{il_inn, 32, 32, inn::PlayerStanding}}));
}

TEST(BoardDrawing, TheAnimationNeverDrawsTheBorderRing) {
  // Animated tiles everywhere, on the ring too.
  GameState g = gameFromPicture({"*B*D*", "DLDL*", "*~P~B", "BDLD*", "*BE**"}, 1);
  RecordingCanvas canvas;
  g.canvas = &canvas;
  g.frameCounter = 3;
  g.slideOffset = 6;
  AnimateBoard(g);
  ASSERT_FALSE(canvas.sprites.empty());
  for (const Sprite& s : canvas.sprites) {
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
  const Case cases[] = {
      {'*', 0, true, 0, 0},   {'*', 2, false, 0, 0},  {'*', 11, false, 0, 0}, {'*', 4, true, 0, 8},
      {'O', 0, false, 0, 0},  {'O', 3, true, -8, 0},  {'B', 11, false, 0, 0}, {'B', 2, true, 0, -8},
      {'D', 13, true, 0, 0},  {'D', 23, true, 0, 0},  {'D', 1, true, 8, 0},   {'L', 0, true, 0, 0},
      {'L', 11, false, 0, 0}, {'Q', 0, false, 0, 0},  {'Q', 4, true, 0, 8},   {'~', 7, true, 0, 0},
      {'#', 0, false, 0, 0},  {'M', 1, false, 0, 0},  {'q', 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    GameState g = gameFromPicture({"===", std::string("=") + c.tile + "=", "==="}, 1);
    RecordingCanvas canvas;
    g.canvas = &canvas;
    g.motion.set(1, 1, static_cast<std::uint8_t>(c.motion));
    g.frameCounter = 4;
    g.slideOffset = 8;
    AnimateBoard(g);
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
    GameState g;
    RecordingCanvas canvas;
    g.canvas = &canvas;
    DrawCell(g, 3, 2, c.code);
    if (c.drawn)
      EXPECT_EQ(canvas.sprites, (std::vector<Sprite>{{c.list, 96, 64, c.index}})) << int(c.code);
    else
      EXPECT_TRUE(canvas.sprites.empty()) << int(c.code);
  }
}

TEST(BoardDrawing, AnUnknownMoverSaysSoAndDrawsNothing) {
  GameState g;
  FakePlatform p(g);
  RecordingCanvas canvas;
  g.canvas = &canvas;
  g.frameCounter = 1;
  DrawMover(g, 1, 1, 0, 0, tile::Wall);
  EXPECT_EQ(p.messages, std::vector<std::string>{"??? (1b)"});
  EXPECT_TRUE(canvas.sprites.empty());
}
