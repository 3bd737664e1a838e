// Locate scan over a grid.
#include "maze/grid.h"

bool locateLast(const Grid& grid, int maxX, int maxY, std::uint8_t code, Position& out) {
  bool found = false;
  for (int x = 0; x <= maxX; ++x)
    for (int y = 0; y <= maxY; ++y)
      if (grid.at(x, y) == code) {
        // A later match overwrites an earlier one, so the scan must run to its end; without a
        // match `out` stays unchanged.
        out = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
        found = true;
      }
  return found;
}
