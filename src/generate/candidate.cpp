// A candidate built over a place: the way first, then what lies on it and
// beside it.
#include <algorithm>
#include <cstdlib>

#include "generate/shapes.h"
#include "maze/tiles.h"

namespace {

struct Cell {
  int x, y;
};

bool falls(std::uint8_t code) {
  return code == tile::Stone || code == tile::Diamond || code == tile::Bomb;
}

// Makes the cell passable for the player and marks it as the way; empty space
// and diamonds stay.
void layCell(Site &c, std::vector<Cell> &way, int x, int y) {
  const std::uint8_t code = c.at(x, y);
  if (code != tile::Empty && code != tile::Diamond && code != tile::Grass) c.set(x, y, tile::Grass);
  if (!c.onWay(x, y)) way.push_back({x, y});
  c.way[x * c.height + y] = 1;
}

// The way from the player to the door through turning points that swing from
// one side of the field to the other: the more of them, the longer the walk.
// Every leg goes along one axis first, then the other.
std::vector<Cell> layWay(Site &c, Random &random, int level) {
  const int w = c.width - 2, h = c.height - 2;
  std::vector<Cell> points;
  points.push_back({1 + random.below(std::max(1, w / 4)), 1 + random.below(std::max(1, h / 3))});
  const int turns = level * 3 / 2 - 1 + random.below(2);
  for (int i = 0; i < turns; ++i) {
    const bool right = i % 2 == 0;
    const int x = right ? c.width - 2 - random.below(std::max(1, w / 4))
                        : 1 + random.below(std::max(1, w / 4));
    points.push_back({x, 1 + random.below(h)});
  }
  points.push_back({c.width - 2 - random.below(std::max(1, w / 4)), 1 + random.below(h)});
  std::vector<Cell> way;
  Cell at = points.front();
  layCell(c, way, at.x, at.y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Cell to = points[i];
    const bool acrossFirst = random.chance(50);
    for (int leg = 0; leg < 2; ++leg)
      while (leg == acrossFirst ? at.y != to.y : at.x != to.x) {
        if (leg == acrossFirst)
          at.y += to.y > at.y ? 1 : -1;
        else
          at.x += to.x > at.x ? 1 : -1;
        layCell(c, way, at.x, at.y);
      }
  }
  return way;
}

// On easy candidates nothing waits to fall onto the way: what rests above it
// becomes grass.
void steadyAbove(Site &c, const std::vector<Cell> &way, bool whole) {
  for (std::size_t i = 0; i < way.size(); ++i) {
    if (!whole && i > 1) break;
    const Cell cell = way[i];
    if (c.inside(cell.x, cell.y - 1) && !c.onWay(cell.x, cell.y - 1) &&
        falls(c.at(cell.x, cell.y - 1)))
      c.set(cell.x, cell.y - 1, tile::Grass);
  }
}

// Diamonds spread along the way, never where they would drop out of it; returns
// how many.
int diamondsAlong(Site &c, Random &random, const std::vector<Cell> &way, int count) {
  int placed = 0;
  const int step = std::max(2, static_cast<int>(way.size()) / (count + 1));
  for (std::size_t i = 2 + random.below(step); i + 1 < way.size(); i += step) {
    const Cell cell = way[i];
    if (c.at(cell.x, cell.y + 1) == tile::Empty || c.at(cell.x, cell.y) == tile::Stone) continue;
    c.set(cell.x, cell.y, tile::Diamond);
    ++placed;
  }
  return placed;
}

// Stones on straight stretches of the way, each with a hole beside it to be
// pushed into.
void pushes(Site &c, Random &random, const std::vector<Cell> &way, int count) {
  for (int tries = 0; tries < 20 && count > 0; ++tries) {
    const std::size_t i = 3 + random.below(std::max(1, static_cast<int>(way.size()) - 6));
    if (i + 2 >= way.size()) continue;
    const Cell a = way[i - 1], s = way[i], b = way[i + 1];
    if (a.y != s.y || b.y != s.y || !c.inside(b.x, b.y + 1) || c.onWay(b.x, b.y + 1)) continue;
    if (c.at(s.x, s.y) == tile::Diamond || c.at(b.x, b.y) == tile::Diamond) continue;
    c.set(s.x, s.y, tile::Stone);
    c.set(b.x, b.y, tile::Empty);
    c.set(b.x, b.y + 1, tile::Empty);
    if (c.inside(b.x, b.y + 2) && !c.onWay(b.x, b.y + 2)) c.set(b.x, b.y + 2, tile::Wall);
    --count;
  }
}

// A cell at random at least `distance` steps from the way, or else at least one
// step; false when none was met.
bool cellAway(const Site &c, Random &random, int distance, Cell &cell) {
  for (int tries = 0; tries < 80; ++tries) {
    cell = {1 + random.below(c.width - 2), 1 + random.below(c.height - 2)};
    if (c.awayFromWay(cell.x, cell.y, tries < 40 ? distance : 1)) return true;
  }
  return false;
}

// A creature away from the way, in a hollow of its own when it does not land in
// empty space.
void creature(Site &c, Random &random, std::uint8_t code) {
  Cell at;
  if (!cellAway(c, random, 2, at)) return;
  if (c.at(at.x, at.y) != tile::Empty)
    for (int k = 1; k < 2 + random.below(3) && c.awayFromWay(at.x + k, at.y, 2); ++k)
      c.set(at.x + k, at.y, tile::Empty);
  c.set(at.x, at.y, code);
}

// A bomb away from the way over a drop: it falls and bursts before the player
// comes near.
void bomb(Site &c, Random &random) {
  Cell at;
  if (!cellAway(c, random, 2, at) || !c.inside(at.x, at.y + 1)) return;
  c.set(at.x, at.y, tile::Bomb);
  c.set(at.x, at.y + 1, tile::Empty);
}

// A bar of magic wall off the way, stones above it over a gap, empty space
// below: the stones fall through as diamonds.
void magicWall(Site &c, Random &random) {
  for (int tries = 0; tries < 20; ++tries) {
    Cell at;
    if (!cellAway(c, random, 2, at)) return;
    int placed = 0;
    for (int x = at.x; x < at.x + 3; ++x) {
      bool free = true;
      for (int y = at.y - 2; y <= at.y + 1; ++y) free = free && c.awayFromWay(x, y, 0);
      if (!free) break;
      c.set(x, at.y - 2, tile::Stone);
      c.set(x, at.y - 1, tile::Empty);
      c.set(x, at.y, tile::MagicWall);
      c.set(x, at.y + 1, tile::Empty);
      ++placed;
    }
    if (placed > 0) return;
  }
}

// Lava in a walled pocket off the way, with grass below it to grow into,
// slowly.
void lava(Site &c, Random &random) {
  Cell at;
  auto fits = [&] {
    return c.inside(at.x - 1, at.y - 1) && c.inside(at.x + 1, at.y + 1) &&
           c.awayFromWay(at.x, at.y, 0) && c.awayFromWay(at.x, at.y + 1, 0);
  };
  int tries = 0;
  while (!(cellAway(c, random, 2, at) && fits()))
    if (++tries == 20) return;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (!c.onWay(at.x + dx, at.y + dy)) c.set(at.x + dx, at.y + dy, tile::Wall);
  c.set(at.x, at.y, tile::Lava);
  c.set(at.x, at.y + 1, tile::Grass);
}

int countInside(const Site &c, std::uint8_t code) {
  int n = 0;
  for (int x = 1; x < c.width - 1; ++x)
    for (int y = 1; y < c.height - 1; ++y) n += c.at(x, y) == code;
  return n;
}

void border(Site &c) {
  for (int x = 0; x < c.width; ++x) {
    c.set(x, 0, tile::BorderWall);
    c.set(x, c.height - 1, tile::BorderWall);
  }
  for (int y = 0; y < c.height; ++y) {
    c.set(0, y, tile::BorderWall);
    c.set(c.width - 1, y, tile::BorderWall);
  }
}

}  // namespace

Site::Site(int w, int h) : width(w), height(h), way(static_cast<std::size_t>(w * h), 0) {
  maze.maxX = static_cast<std::uint8_t>(w - 1);
  maze.maxY = static_cast<std::uint8_t>(h - 1);
  maze.grid.fill(maze.maxX, maze.maxY, tile::Grass);
}

bool Site::awayFromWay(int x, int y, int distance) const {
  if (!inside(x, y)) return false;
  for (int dx = -distance; dx <= distance; ++dx)
    for (int dy = -distance; dy <= distance; ++dy)
      if (x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < height && onWay(x + dx, y + dy))
        return false;
  return true;
}

MazeFile buildCandidate(Shape shape, Random &random, int width, int height, int level, int asked) {
  Site c(width, height);
  border(c);
  shapePlace(shape, c, random, level);
  const std::vector<Cell> way = layWay(c, random, level);
  steadyAbove(c, way, level <= 2);
  const int kinds = std::min(level, asked);
  if (level >= 2) pushes(c, random, way, random.between(1, level - 1));
  for (int i = kinds >= 2 ? random.between(1, level) : 0; i > 0; --i)
    creature(c, random, tile::Butterfly);
  for (int i = kinds >= 3 ? random.between(0, level - 2) : 0; i > 0; --i)
    creature(c, random, tile::Devil);
  for (int i = kinds >= 3 ? random.between(1, level - 2) : 0; i > 0; --i) bomb(c, random);
  if (kinds >= 4) magicWall(c, random);
  if (kinds >= 5) lava(c, random);
  const int along = diamondsAlong(c, random, way, 3 + 2 * level);
  c.set(way.front().x, way.front().y, tile::Player);
  c.set(way.back().x, way.back().y, tile::ExitDoor);
  const int extra = std::max(0, countInside(c, tile::Diamond) - along);
  // The harder, the more of the diamonds off the way are asked for too: more to
  // look for, and those butterflies burst into cannot stand in for the walk
  // along the way.
  const int wanted = along + extra * (level - 1) * 8 / 100 + (level >= 4 ? level : 0);
  c.maze.quota = std::clamp(wanted, 1, along + extra);
  return c.maze;
}
