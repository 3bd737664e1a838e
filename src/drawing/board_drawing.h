// Drawing the board during a game. Nothing redraws the whole board: every frame the animation
// draws what moves, shifted toward its target, and the squares the rules reported are drawn
// anew. The game's frame decides when; this only knows how.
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

// The picture that the test window's first drawing uses for a cell code, as a file name below
// the picture folder ("/wall.bmp", "/diam/diam16.bmp"); empty for codes without one.
const char* firstDrawingFile(std::uint8_t code);
