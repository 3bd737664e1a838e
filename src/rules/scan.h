// The two things every world rule is built from: a sweep of a stated part of the maze in a fixed
// order over the cells holding one code, and the four directions with their turns. The order of
// a sweep settles every conflict between movers, so each rule names its bounds and its order.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "maze/grid.h"

namespace scan {

// The order in which a Sweep visits its cells: rows from the top or from the bottom, each row
// left to right or right to left.
enum class Order { TopRowFirst, BottomRowFirst, BottomRowFirstRightToLeft };

// Picks the cells of a grid whose byte is not 0, instead of one code.
struct AnyNonZero {};

// The cells of a part of a grid that hold one code, visited in a scan order. It does what a scan
// in that order testing every cell for the code does, but finds the cells in one pass over the
// bytes, which costs little when few cells hold the code, as is the rule for creatures, bombs,
// lava and landings. Two duties fall on the walker:
// - test the cell at each visit: an earlier visit may have changed it;
// - call `reached` for every cell it gives the code to, so that a cell the scan has yet to reach
//   is visited in its turn, as a scan would find it there.
// Each cell is visited at most once. Use:
//   for (Sweep s(grid, code, top, bottom, left, right, Order::TopRowFirst); s.next();)
//     act(s.x(), s.y());
class Sweep {
 public:
  Sweep(const Grid& grid, std::uint8_t code, int top, int bottom, int left, int right, Order order);
  Sweep(const Grid& grid, AnyNonZero, int top, int bottom, int left, int right, Order order);

  // Moves on to the next cell; false when there is none left.
  bool next();
  int x() const { return x_; }
  int y() const { return y_; }

  // The walker has given the code to (x, y): a cell within the bounds that the sweep has yet to
  // reach is visited when its turn comes.
  void reached(int x, int y);

 private:
  using Key = std::uint16_t;
  Key key(int x, int y) const;
  void take(Key key);
  void gather(const Grid& grid, std::uint8_t code, bool nonZero);

  int top_, bottom_, left_, right_;
  Order order_;
  std::array<Key, kGridBytes> found_;  // the cells found at the start, in visiting order
  int count_ = 0, at_ = 0;
  std::vector<Key> later_;  // cells reached since, a min-heap
  bool started_ = false;
  Key current_ = 0;
  int x_ = 0, y_ = 0;
};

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
