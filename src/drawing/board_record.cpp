#include "drawing/board_record.h"

#include "world/world.h"

namespace {
std::uint64_t key(int x, int y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
         static_cast<std::uint32_t>(y);
}
// The cell square holding pixel v, also left of and above the board.
int cellOf(int v) { return v >= 0 ? v / kTileSize : -((kTileSize - 1 - v) / kTileSize); }
}  // namespace

void BoardRecord::DrawSprite(PictureList list, int x, int y, int index) {
  if (target_) target_->DrawSprite(list, x, y, index);
  const std::uint64_t serial = serial_++;
  draws_.push_back({list, x, y, index, serial});
  lastAt_[key(x, y)] = serial;
  if (x % kTileSize == 0 && y % kTileSize == 0) lastOnCell_[key(cellOf(x), cellOf(y))] = serial;
  // Hidden draws are dropped once the record has doubled since it was last cleaned.
  if (draws_.size() > 256 && draws_.size() >= 2 * keptAtCompaction_) compact();
}

bool BoardRecord::hidden(const Draw& d) const {
  if (lastAt_.at(key(d.x, d.y)) != d.serial) return true;
  // Covered by later draws on every cell square it reaches.
  const int left = cellOf(d.x), top = cellOf(d.y);
  const int right = cellOf(d.x + kTileSize - 1), bottom = cellOf(d.y + kTileSize - 1);
  for (int cx = left; cx <= right; ++cx)
    for (int cy = top; cy <= bottom; ++cy) {
      const auto on = lastOnCell_.find(key(cx, cy));
      if (on == lastOnCell_.end() || on->second <= d.serial) return false;
    }
  return true;
}

void BoardRecord::compact() {
  std::size_t kept = 0;
  for (const Draw& d : draws_)
    if (!hidden(d)) draws_[kept++] = d;
  draws_.resize(kept);
  keptAtCompaction_ = kept;
}

void BoardRecord::clear() {
  draws_.clear();
  lastAt_.clear();
  lastOnCell_.clear();
  keptAtCompaction_ = 0;
}

void BoardRecord::redraw(Canvas& canvas) const {
  // A hidden draw not yet dropped is drawn over again by what hides it.
  for (const Draw& d : draws_) canvas.DrawSprite(d.list, d.x, d.y, d.index);
}
