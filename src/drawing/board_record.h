// What the board shows, kept as the draws that still show on it, so that the whole board can be
// drawn again on a fresh canvas (a new zoom, a window shown anew, another front end) with the same
// pixels as the frames drew one after another. Every draw fills its whole 32 x 32 square, so a
// draw is dropped once later draws cover all of it: one at the same pixel, or ones on each cell
// square it reaches (a mover drawn half-way between two cells is hidden once both were drawn
// over). The others stay, in their order.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "drawing/canvas.h"

class BoardRecord : public Canvas {
 public:
  // Where each draw goes on as well; null: only kept.
  void setTarget(Canvas* target) { target_ = target; }
  Canvas* target() const { return target_; }

  // Keeps the draw and passes it on to the target.
  void DrawSprite(PictureList list, int x, int y, int index) override;

  // Forgets every draw: a blank (white) board.
  void clear();
  // Draws what the board shows onto `canvas`, in the order it was drawn.
  void redraw(Canvas& canvas) const;
  // The draws kept (for tests and benchmarks).
  std::size_t size() const { return draws_.size(); }

 private:
  struct Draw {
    PictureList list;
    int x, y, index;
    std::uint64_t serial;  // its place among all draws since the last clear
  };
  bool hidden(const Draw& d) const;
  void compact();

  Canvas* target_ = nullptr;
  std::vector<Draw> draws_;
  std::uint64_t serial_ = 0;
  std::size_t keptAtCompaction_ = 0;
  // The last draw at each pixel and the last draw exactly on each cell square.
  std::unordered_map<std::uint64_t, std::uint64_t> lastAt_, lastOnCell_;
};
