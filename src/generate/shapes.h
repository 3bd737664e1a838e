// The places a fresh maze is shaped as, and the candidate built on one: the
// player's way is laid first through the place, the diamonds the door asks for
// along it, and the creatures, bombs, magic walls and lava the difficulty
// allows away from it, so that the solver finds the win after few states and a
// candidate is rarely thrown away.
#pragma once
#include <vector>

#include "generate/random.h"
#include "maze/maze_file.h"

enum class Shape { Scatter, Rooms, Shafts, Cave, Field };
constexpr int kShapes = 5;

// The site being built: the maze and which of its cells the player's way
// crosses.
struct Site {
  Site(int width, int height);
  int width, height;
  MazeFile maze;
  std::vector<char> way;  // by x * height + y

  std::uint8_t at(int x, int y) const { return maze.grid.at(x, y); }
  void set(int x, int y, std::uint8_t code) { maze.grid.set(x, y, code); }
  bool inside(int x, int y) const { return x > 0 && y > 0 && x < width - 1 && y < height - 1; }
  bool onWay(int x, int y) const { return way[x * height + y]; }
  // No cell of the way within `distance` steps, diagonals included.
  bool awayFromWay(int x, int y, int distance) const;
  int innerCells() const { return (width - 2) * (height - 2); }
};

// The place itself, before the way: walls, grass, hollows, stones and diamonds
// of the shape.
void shapePlace(Shape shape, Site &canvas, Random &random, int level);

// A whole candidate: the place, the way from the player to the door, the
// diamonds and quota, and the kinds `asked` allows (butterflies from 2, devils
// and bombs from 3, magic walls from 4, lava at 5), as many as `level`, the
// difficulty the candidate is built at, calls for.
MazeFile buildCandidate(Shape shape, Random &random, int width, int height, int level, int asked);
