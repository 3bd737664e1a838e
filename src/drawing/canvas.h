// The one way the game's pictures reach a screen or a file: a canvas that draws picture i of
// list L at a pixel (the lists are named in picture_names.h).
#pragma once
#include "drawing/picture_names.h"

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Fills the 32 x 32 square at pixel (x, y) with the board background, white, then draws
  // picture `index` of `list` there. A picture the list does not hold draws nothing.
  virtual void DrawSprite(PictureList list, int x, int y, int index) = 0;
};
