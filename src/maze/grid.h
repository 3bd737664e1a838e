// The 81 x 61 byte grid shared by every layer of the game and by the designer.
// Stored column after column: cell (x, y) is byte x * 61 + y. Neighbours of cells on a maze's
// outer ring are reached through that flat index, exactly as the rules describe; an index that
// falls outside the 4,941 bytes reads 0 and is never written.
#pragma once
#include <array>
#include <cstdint>

constexpr int kGridColumns = 81;
constexpr int kGridRows = 61;
constexpr int kGridBytes = kGridColumns * kGridRows;  // 4941
constexpr int kMaxMaxX = 80;                           // largest column index
constexpr int kMaxMaxY = 60;                           // largest row index

struct Grid {
  std::array<std::uint8_t, kGridBytes> bytes{};

  static constexpr int index(int x, int y) { return x * kGridRows + y; }

  std::uint8_t at(int x, int y) const {
    const int i = index(x, y);
    return (i >= 0 && i < kGridBytes) ? bytes[static_cast<std::size_t>(i)] : 0;
  }
  void set(int x, int y, std::uint8_t value) {
    const int i = index(x, y);
    if (i >= 0 && i < kGridBytes) bytes[static_cast<std::size_t>(i)] = value;
  }
  // Sets every byte of columns 0..maxX, rows 0..maxY.
  void fill(int maxX, int maxY, std::uint8_t value) {
    for (int x = 0; x <= maxX; ++x)
      for (int y = 0; y <= maxY; ++y) set(x, y, value);
  }
  bool operator==(const Grid&) const = default;
};

struct Position {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  bool operator==(const Position&) const = default;
};

// Scans columns 0..maxX (and within a column rows 0..maxY) and returns the last cell holding
// `code`, or nothing when no cell does.
bool locateLast(const Grid& grid, int maxX, int maxY, std::uint8_t code, Position& out);
