// The two things every world rule is built from: a scan of a stated part of the maze in a fixed
// order, and the four directions with their turns. The order of a scan settles every conflict
// between movers, so each rule names its bounds and its order where it calls one of these.
#pragma once
#include <cstdint>
#include <cstring>

#include "maze/grid.h"

namespace scan {

// Whether any byte of the grid holds `code`. A rule that acts only on cells holding one code has
// nothing to do when none does, and can pass over its scan: the outcome is the same.
inline bool holds(const Grid& grid, std::uint8_t code) {
  return std::memchr(grid.bytes.data(), code, grid.bytes.size()) != nullptr;
}

// Rows `top` down to `bottom` (top row first), each row left to right from `left` to `right`.
// Empty when top > bottom or left > right, as for a maze too small to have that part.
template <typename Visit>
void topRowFirst(int top, int bottom, int left, int right, Visit visit) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) visit(x, y);
}

// Rows `bottom` up to `top` (bottom row first), each row left to right from `left` to `right`.
template <typename Visit>
void bottomRowFirst(int bottom, int top, int left, int right, Visit visit) {
  for (int y = bottom; y >= top; --y)
    for (int x = left; x <= right; ++x) visit(x, y);
}

}  // namespace scan

// Directions as the motion layer holds them. Counted this way they run anticlockwise on the
// screen, so d + 1 is a left turn and d - 1 a right turn.
namespace dir {

constexpr int Right = 1, Up = 2, Left = 3, Down = 4;

// `d` turned by `quarters` quarter turns (+1 left, -1 right), cyclic within 1..4.
constexpr int turned(int d, int quarters) { return ((d - 1 + quarters) % 4 + 4) % 4 + 1; }

// The step to the neighbour in direction d; no step for a value outside 1..4.
constexpr int dx(int d) { return d == Right ? 1 : d == Left ? -1 : 0; }
constexpr int dy(int d) { return d == Down ? 1 : d == Up ? -1 : 0; }

}  // namespace dir
