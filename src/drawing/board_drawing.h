// Drawing the board. A maze is drawn whole once, as it is loaded; during a game nothing redraws the
// whole board: every frame the animation draws what moves, shifted toward its target, and the
// squares the rules reported are drawn anew. The game's frame decides when; this only knows how.
#pragma once
#include <cstdint>

#include "drawing/canvas.h"
#include "world/report.h"
#include "world/world.h"

// Where a frame stands between two ticks: the frame counter (1..16 while drawing) and how far
// movers have slid toward their target, in pixels.
struct FramePose {
  int frameCounter = 0;
  int slideOffset = 0;
};

// The squares a step reported, in the order it reported them.
void DrawShown(Canvas& c, const Report& r);
void DrawCell(Canvas& c, int x, int y, std::uint8_t code);
void AnimateBoard(Canvas& c, const World& g, FramePose pose);
void DrawMover(Canvas& c, int x, int y, int dx, int dy, std::uint8_t code, FramePose pose);
void AnimatePlayer(Canvas& c, const World& g, FramePose pose);
void DrawPlayerAndPushed(Canvas& c, const World& g, int dx, int dy, FramePose pose);
void DrawPlayerFrame(Canvas& c, const World& g, int dx, int dy, FramePose pose);

// A picture of a list: `index` -1 for none (the square stays white).
struct CellPicture {
  PictureList list = il_inn;
  int index = -1;
};
// The picture a cell of code `code` shows on a board drawn whole (a maze as it is loaded, a
// thumbnail): the still picture of walls, grass, doors, stones, bombs and the standing player, the
// last frame of the animated ones. Codes without one have none.
CellPicture boardPicture(std::uint8_t code);
// Draws every square of a board of (maxX + 1) x (maxY + 1) cells, column by column, each as its
// code's boardPicture: how a maze looks before its first frame.
void DrawBoard(Canvas& c, const Grid& cells, int maxX, int maxY);
