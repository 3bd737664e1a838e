// The five places: each fills the inside of the border with its own kind of
// ground. None of them needs to be passable: the way laid over them afterwards
// is.
#include "generate/shapes.h"

#include <algorithm>

#include "maze/tiles.h"

namespace {

void fillInside(Site &c, std::uint8_t code) {
  for (int x = 1; x < c.width - 1; ++x)
    for (int y = 1; y < c.height - 1; ++y) c.set(x, y, code);
}

// `count` cells at random inside that hold `over` become `code`.
void sprinkle(Site &c, Random &random, std::uint8_t over, std::uint8_t code, int count) {
  for (int i = 0; i < count * 4 && count > 0; ++i) {
    const int x = 1 + random.below(c.width - 2), y = 1 + random.below(c.height - 2);
    if (c.at(x, y) != over) continue;
    c.set(x, y, code);
    --count;
  }
}

// Grass with wall runs, hollows, stones and a few diamonds anywhere.
void scatter(Site &c, Random &random, int level) {
  fillInside(c, tile::Grass);
  const int inner = c.innerCells();
  for (int i = inner / 40 + random.below(2 + level); i > 0; --i) {
    const int x = 1 + random.below(c.width - 2), y = 1 + random.below(c.height - 2);
    const bool across = random.chance(60);
    const int length = 3 + random.below(std::max(2, (across ? c.width : c.height) / 3));
    for (int k = 0; k < length; ++k) {
      const int cx = across ? x + k : x, cy = across ? y : y + k;
      if (!c.inside(cx, cy)) break;
      c.set(cx, cy, tile::Wall);
    }
  }
  sprinkle(c, random, tile::Grass, tile::Empty, inner / 8);
  sprinkle(c, random, tile::Grass, tile::Stone, inner * (8 + 3 * level) / 100);
  sprinkle(c, random, tile::Grass, tile::Diamond, 2 + random.below(3));
}

// Rock of walls with rectangular rooms, empty but for a floor of stones and
// diamonds, joined in a row by grass corridors.
void rooms(Site &c, Random &random, int level) {
  fillInside(c, tile::Wall);
  const int count = std::max(2, c.innerCells() / 60 + random.below(3));
  int lastX = -1, lastY = -1;
  for (int i = 0; i < count; ++i) {
    const int w = random.between(3, std::max(3, std::min(8, c.width - 3)));
    const int h = random.between(2, std::max(2, std::min(5, c.height - 3)));
    const int x0 = 1 + random.below(std::max(1, c.width - 2 - w)),
              y0 = 1 + random.below(std::max(1, c.height - 2 - h));
    for (int x = x0; x < x0 + w && x < c.width - 1; ++x)
      for (int y = y0; y < y0 + h && y < c.height - 1; ++y) {
        const bool floor = y == y0 + h - 1 || y == c.height - 2;
        c.set(x, y,
              floor && random.chance(35 + 5 * level) ? tile::Stone
              : floor && random.chance(20)           ? tile::Diamond
                                                     : tile::Empty);
      }
    const int cx = std::min(c.width - 2, x0 + w / 2), cy = std::min(c.height - 2, y0 + h / 2);
    if (lastX > 0) {
      for (int x = std::min(lastX, cx); x <= std::max(lastX, cx); ++x)
        if (c.at(x, lastY) == tile::Wall) c.set(x, lastY, tile::Grass);
      for (int y = std::min(lastY, cy); y <= std::max(lastY, cy); ++y)
        if (c.at(cx, y) == tile::Wall) c.set(cx, y, tile::Grass);
    }
    lastX = cx;
    lastY = cy;
  }
}

// Upright shafts of empty space between wall columns and grass, stones and
// diamonds piled at the bottom of each; the creatures the difficulty allows are
// put into them later.
void shafts(Site &c, Random &random, int level) {
  fillInside(c, tile::Wall);
  int x = 1;
  while (x < c.width - 1) {
    const int shaft = random.between(1, 2), rock = random.between(1, 2);
    for (int k = 0; k < shaft && x < c.width - 1; ++k, ++x) {
      const int top = 1 + random.below(std::max(1, (c.height - 2) / 3));
      for (int y = top; y < c.height - 1; ++y) {
        const bool low = y >= c.height - 1 - random.between(1, 2 + level / 2);
        c.set(x, y, low ? (random.chance(25) ? tile::Diamond : tile::Stone) : tile::Empty);
      }
    }
    for (int k = 0; k < rock && x < c.width - 1; ++k, ++x)
      for (int y = 1; y < c.height - 1; ++y)
        c.set(x, y, random.chance(40) ? tile::Grass : tile::Wall);
  }
}

// A cave: rock of walls, half of it opened at random and smoothed four times (a
// cell turns to rock among five or more rock neighbours, opens among three or
// fewer), the open part empty with stones and diamonds on its floors.
void cave(Site &c, Random &random, int level) {
  const int w = c.width, h = c.height;
  std::vector<char> rock(static_cast<std::size_t>(w * h), 1);
  for (int x = 1; x < w - 1; ++x)
    for (int y = 1; y < h - 1; ++y) rock[x * h + y] = random.chance(45);
  for (int round = 0; round < 4; ++round) {
    std::vector<char> next = rock;
    for (int x = 1; x < w - 1; ++x)
      for (int y = 1; y < h - 1; ++y) {
        int around = 0;
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) around += (dx || dy) && rock[(x + dx) * h + y + dy];
        next[x * h + y] = around >= 5 ? 1 : around <= 3 ? 0 : rock[x * h + y];
      }
    rock.swap(next);
  }
  for (int x = 1; x < w - 1; ++x)
    for (int y = 1; y < h - 1; ++y) {
      const bool floor = !rock[x * h + y] && rock[x * h + y + 1];
      c.set(x, y,
            rock[x * h + y] ? (random.chance(15) ? tile::Grass : tile::Wall)
            : floor && random.chance(25 + 5 * level) ? tile::Stone
            : floor && random.chance(15)             ? tile::Diamond
                                                     : tile::Empty);
    }
}

// Grass packed with stones and diamonds, a few hollows between them.
void field(Site &c, Random &random, int level) {
  fillInside(c, tile::Grass);
  const int inner = c.innerCells();
  sprinkle(c, random, tile::Grass, tile::Stone, inner * (25 + 3 * level) / 100);
  sprinkle(c, random, tile::Grass, tile::Diamond, inner / 12);
  sprinkle(c, random, tile::Grass, tile::Empty, inner / 10);
  sprinkle(c, random, tile::Grass, tile::Wall, inner / 20);
}

}  // namespace

void shapePlace(Shape shape, Site &canvas, Random &random, int level) {
  switch (shape) {
    case Shape::Scatter:
      scatter(canvas, random, level);
      break;
    case Shape::Rooms:
      rooms(canvas, random, level);
      break;
    case Shape::Shafts:
      shafts(canvas, random, level);
      break;
    case Shape::Cave:
      cave(canvas, random, level);
      break;
    case Shape::Field:
      field(canvas, random, level);
      break;
  }
}
