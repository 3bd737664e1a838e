/*
 * Pins the flat layout of the grid, index x * 61 + y, and what reads and writes do at its two
 * ends.
 */
#include "maze/grid.h"

#include <gtest/gtest.h>

TEST(Grid, StoredColumnAfterColumn) {
  Grid g;
  g.set(0, 60, 7);
  g.set(1, 0, 9);
  g.set(80, 60, 3);
  EXPECT_EQ(g.bytes[60], 7);
  EXPECT_EQ(g.bytes[61], 9);  // (1, 0) follows (0, 60)
  EXPECT_EQ(g.bytes[kGridBytes - 1], 3);
}

TEST(Grid, OutsideTheArrayReadsZeroAndIsNeverWritten) {
  Grid g;
  g.bytes.fill(4);
  // Index -1 and index 4941 lie just outside the 4941 bytes, while (2, -1) is 2 * 61 - 1 = 121, a
  // cell inside.
  EXPECT_EQ(g.at(0, -1), 0);
  EXPECT_EQ(g.at(80, 61), 0);
  EXPECT_EQ(g.at(2, -1), 4);  // the flat index reaches (1, 60)
  g.set(0, -1, 9);
  g.set(80, 61, 9);
  for (auto b : g.bytes) EXPECT_EQ(b, 4);
}
