// Sweeps: the cells holding one code, found in one pass over the bytes and visited in a scan order.
#include "rules/scan.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace scan {

namespace {

// A key orders cells as the scan meets them: the row's place in the order, then the cell's place
// in the row. Rows run to 60 and columns to 80, so both fit in 7 bits.
constexpr int kRowShift = 7;
constexpr int kLastRowKey = 63, kLastColumnKey = 127;
// Up to this many cells found are sorted by insertion, more by counting.
constexpr int kFewHits = 24;

}  // namespace

Sweep::Sweep(const Grid& grid, std::uint8_t code, int top, int bottom, int left, int right,
             Order order)
    : top_(top), bottom_(bottom), left_(left), right_(right), order_(order) {
  gather(grid, code, false);
}

Sweep::Sweep(const Grid& grid, AnyNonZero, int top, int bottom, int left, int right, Order order)
    : top_(top), bottom_(bottom), left_(left), right_(right), order_(order) {
  gather(grid, 0, true);
}

void Sweep::gather(const Grid& grid, std::uint8_t code, bool nonZero) {
  if (top_ > bottom_ || left_ > right_) return;
  // One run over the bytes from the first cell of the bounds to the last; the grid is stored
  // column after column, so rows outside the bounds fall in between and are passed over.
  std::array<Key, kGridBytes> hits;
  int hitCount = 0;
  auto hit = [&](int i) {
    const int y = i % kGridRows;
    if (y >= top_ && y <= bottom_)
      hits[static_cast<std::size_t>(hitCount++)] = key(i / kGridRows, y);
  };
  const std::uint8_t* bytes = grid.bytes.data();
  const int end = Grid::index(right_, bottom_) + 1;
  for (int i = Grid::index(left_, top_); i < end; ++i) {
    if (nonZero) {
      // Thirty-two bytes at a time while they are all 0.
      for (std::uint64_t words[4]; i + 32 <= end; i += 32) {
        std::memcpy(words, bytes + i, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) != 0) break;
      }
      while (i < end && bytes[i] == 0) ++i;
    } else {
      const void* found = std::memchr(bytes + i, code, static_cast<std::size_t>(end - i));
      i = found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - bytes) : end;
    }
    if (i < end) hit(i);
  }
  // Hits come column by column. A few are put in visiting order by inserting each in its place;
  // more by a counting sort on the row part. Within a row the counting sort keeps them in column
  // order, which is the visiting order for left to right; for right to left it places them from
  // the back.
  count_ = hitCount;
  if (hitCount <= kFewHits) {
    for (int h = 0; h < hitCount; ++h) {
      const Key k = hits[static_cast<std::size_t>(h)];
      int at = h;
      for (; at > 0 && found_[static_cast<std::size_t>(at - 1)] > k; --at)
        found_[static_cast<std::size_t>(at)] = found_[static_cast<std::size_t>(at - 1)];
      found_[static_cast<std::size_t>(at)] = k;
    }
    return;
  }
  std::array<int, kLastRowKey + 2> start{};
  for (int h = 0; h < hitCount; ++h)
    ++start[static_cast<std::size_t>((hits[h] >> kRowShift) + 1)];
  for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  if (order_ == Order::BottomRowFirstRightToLeft) {
    std::array<int, kLastRowKey + 2> stop;
    for (std::size_t r = 0; r + 1 < start.size(); ++r) stop[r] = start[r + 1];
    for (int h = 0; h < hitCount; ++h) {
      const auto row = static_cast<std::size_t>(hits[h] >> kRowShift);
      found_[static_cast<std::size_t>(--stop[row])] = hits[h];
    }
  } else {
    for (int h = 0; h < hitCount; ++h) {
      const auto row = static_cast<std::size_t>(hits[h] >> kRowShift);
      found_[static_cast<std::size_t>(start[row]++)] = hits[h];
    }
  }
}

Sweep::Key Sweep::key(int x, int y) const {
  const int row = order_ == Order::TopRowFirst ? y : kLastRowKey - y;
  const int column = order_ == Order::BottomRowFirstRightToLeft ? kLastColumnKey - x : x;
  return static_cast<Key>((row << kRowShift) | column);
}

void Sweep::take(Key key) {
  started_ = true;
  current_ = key;
  const int row = key >> kRowShift, column = key & kLastColumnKey;
  y_ = order_ == Order::TopRowFirst ? row : kLastRowKey - row;
  x_ = order_ == Order::BottomRowFirstRightToLeft ? kLastColumnKey - column : column;
}

bool Sweep::next() {
  for (;;) {
    const bool haveFound = at_ < count_;
    const bool haveLater = !later_.empty();
    if (!haveFound && !haveLater) return false;
    Key k;
    if (haveLater && (!haveFound || later_.front() < found_[static_cast<std::size_t>(at_)])) {
      std::pop_heap(later_.begin(), later_.end(), std::greater<>());
      k = later_.back();
      later_.pop_back();
    } else {
      k = found_[static_cast<std::size_t>(at_++)];
    }
    if (started_ && k == current_) continue;  // found at the start and reached since
    take(k);
    return true;
  }
}

void Sweep::reached(int x, int y) {
  if (x < left_ || x > right_ || y < top_ || y > bottom_) return;
  const Key k = key(x, y);
  if (started_ && k <= current_) return;  // the scan has passed it
  later_.push_back(k);
  std::push_heap(later_.begin(), later_.end(), std::greater<>());
}

}  // namespace scan
