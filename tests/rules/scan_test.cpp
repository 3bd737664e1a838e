// Sweeps against the plain scans they stand for: the same cells in the same order, and the same
// outcome when the walker moves what it visits onto cells the scan has yet to reach.
#include "rules/scan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Cell {
  int x, y;
  bool operator==(const Cell&) const = default;
};

struct Bounds {
  int top, bottom, left, right;
};

// Every cell of the bounds in the order's sequence, as the rules scanned before sweeps.
std::vector<Cell> ScanOrder(const Bounds& b, scan::Order order) {
  std::vector<Cell> cells;
  const bool topFirst = order == scan::Order::TopRowFirst;
  const bool rightToLeft = order == scan::Order::BottomRowFirstRightToLeft;
  for (int i = 0; i <= b.bottom - b.top; ++i) {
    const int y = topFirst ? b.top + i : b.bottom - i;
    for (int j = 0; j <= b.right - b.left; ++j)
      cells.push_back({rightToLeft ? b.right - j : b.left + j, y});
  }
  return cells;
}

// A grid of 0s and 7s with about one cell in `oneIn` holding 7; the ring outside most bounds
// holds 7s too, which a sweep must pass over.
Grid RandomGrid(std::mt19937& r, unsigned oneIn) {
  Grid g;
  for (int x = 0; x <= kMaxMaxX; ++x)
    for (int y = 0; y <= kMaxMaxY; ++y) g.set(x, y, r() % oneIn == 0 ? 7 : 0);
  return g;
}

Bounds RandomBounds(std::mt19937& r) {
  const int top = static_cast<int>(r() % 61), bottom = top + static_cast<int>(r() % (61 - top));
  const int left = static_cast<int>(r() % 81), right = left + static_cast<int>(r() % (81 - left));
  return {top, bottom, left, right};
}

constexpr scan::Order kOrders[] = {scan::Order::TopRowFirst, scan::Order::BottomRowFirst,
                                   scan::Order::BottomRowFirstRightToLeft};

TEST(Sweep, VisitsTheCellsAScanWouldFindInItsOrder) {
  std::mt19937 r(3);
  for (int round = 0; round < 300; ++round) {
    // From every cell to a handful: few cells and many are put in order differently.
    const unsigned density[] = {1, 2, 5, 12, 300, 2000};
    const Grid g = RandomGrid(r, density[r() % 6]);
    const Bounds b = RandomBounds(r);
    for (scan::Order order : kOrders) {
      std::vector<Cell> expected, code, nonZero;
      for (const Cell& c : ScanOrder(b, order))
        if (g.at(c.x, c.y) == 7) expected.push_back(c);
      for (scan::Sweep s(g, 7, b.top, b.bottom, b.left, b.right, order); s.next();)
        code.push_back({s.x(), s.y()});
      for (scan::Sweep s(g, scan::AnyNonZero{}, b.top, b.bottom, b.left, b.right, order);
           s.next();)
        nonZero.push_back({s.x(), s.y()});
      EXPECT_EQ(code, expected) << "round " << round;
      EXPECT_EQ(nonZero, expected) << "round " << round;
    }
  }
}

TEST(Sweep, EmptyBoundsVisitNothing) {
  Grid g;
  g.fill(kMaxMaxX, kMaxMaxY, 7);
  const Bounds cases[] = {{5, 4, 1, 10}, {1, 10, 5, 4}};
  for (const Bounds& b : cases)
    EXPECT_FALSE(
        scan::Sweep(g, 7, b.top, b.bottom, b.left, b.right, scan::Order::TopRowFirst).next());
}

// A walker that moves what it visits one cell on (right, down or left, by the cell's own
// number), the way falling objects and creatures move: a scan meets a moved object again when it
// lands ahead, and moves it again. A sweep told of each cell it reaches must do the same.
TEST(Sweep, CellsReachedAheadAreVisitedInTheirTurn) {
  std::mt19937 r(11);
  for (int round = 0; round < 300; ++round) {
    Grid start;
    for (int x = 0; x <= kMaxMaxX; ++x)
      for (int y = 0; y <= kMaxMaxY; ++y) start.set(x, y, r() % 4 == 0 ? 7 : 0);
    Grid steps;  // where each object goes next: 0 stays, 1 right, 2 down, 3 left
    for (int x = 0; x <= kMaxMaxX; ++x)
      for (int y = 0; y <= kMaxMaxY; ++y) steps.set(x, y, static_cast<std::uint8_t>(r() % 4));
    const Bounds b = RandomBounds(r);
    for (scan::Order order : kOrders) {
      // Moves the object at (x, y), if any, and returns where it went (or (-1, -1)).
      auto act = [&steps](Grid& g, int x, int y) -> Cell {
        if (g.at(x, y) != 7) return {-1, -1};
        const int step = steps.at(x, y);
        const int tx = x + (step == 1) - (step == 3), ty = y + (step == 2);
        if (step == 0 || g.at(tx, ty) == 7 || tx > kMaxMaxX || ty > kMaxMaxY || tx < 0)
          return {-1, -1};
        g.set(x, y, 0);
        g.set(tx, ty, 7);
        return {tx, ty};
      };
      Grid scanned = start;
      for (const Cell& c : ScanOrder(b, order)) act(scanned, c.x, c.y);
      Grid swept = start;
      for (scan::Sweep s(swept, 7, b.top, b.bottom, b.left, b.right, order); s.next();) {
        const Cell to = act(swept, s.x(), s.y());
        if (to.x >= 0) s.reached(to.x, to.y);
      }
      EXPECT_EQ(swept, scanned) << "round " << round;
    }
  }
}

}  // namespace
