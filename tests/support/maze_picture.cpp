/*
 * Turns character pictures into worlds and back; a picture is first formatted as maze text, then
 * loaded from that text, so the cells are never filled in directly.
 */
#include "support/maze_picture.h"

#include <stdexcept>

#include "game/game_setup.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"

std::uint8_t codeForChar(char c) {
  std::uint8_t code = 0;
  if (!tile::codeForGlyph(c, code))
    throw std::invalid_argument(std::string("no tile for character ") + c);
  return code;
}

char charForCode(std::uint8_t code) { return tile::glyph(code); }

// The first row sets the width: a shorter later row throws from at(), and a longer one loses its
// extra characters.
std::string mazText(const std::vector<std::string>& rows, int quota) {
  MazeFile maze;
  // Last indices, not sizes: three rows of five characters give maxY 2 and maxX 4.
  maze.maxY = static_cast<std::uint8_t>(rows.size() - 1);
  maze.maxX = static_cast<std::uint8_t>(rows.at(0).size() - 1);
  maze.quota = quota;
  for (int y = 0; y <= maze.maxY; ++y)
    for (int x = 0; x <= maze.maxX; ++x)
      maze.grid.set(x, y, codeForChar(rows.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x))));
  return formatMaze(maze);
}

void loadPicture(World& g, const std::vector<std::string>& rows, std::uint16_t quota) {
  std::string error;
  if (!loadMazeTextIntoGame(g, mazText(rows, quota), "picture", error))
    throw std::runtime_error(error);
  prepareGame(g);
  startGame(g);
}

World gameFromPicture(const std::vector<std::string>& rows, std::uint16_t quota) {
  World g;
  loadPicture(g, rows, quota);
  return g;
}

std::vector<std::string> picture(const World& g) {
  std::vector<std::string> rows;
  // y is the outer loop so that each string is one row.
  for (int y = 0; y <= g.maxY; ++y) {
    std::string row;
    for (int x = 0; x <= g.maxX; ++x) row += charForCode(g.cells.at(x, y));
    rows.push_back(row);
  }
  return rows;
}
