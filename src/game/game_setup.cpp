// Loading a maze into the game and preparing a game.
#include "game/game_setup.h"

#include "rules/player.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"

namespace {
// Turns a maze file or text into world state, then readies and starts a game on it. Both loaders
// read into a copy of the current maze and commit it only on success, so a failed load leaves the
// world alone. The order is load, prepareGame, startGame: prepareGame leaves gameOver set and
// startGame clears it.
void commit(World& g, const MazeFile& maze) {
  g.cells = maze.grid;
  g.maxX = maze.maxX;
  g.maxY = maze.maxY;
  g.diamondsToCollect = static_cast<std::uint16_t>(maze.quota);
  g.playerX = 0;
  g.playerY = 0;
  Position p;
  if (locateLast(g.cells, g.maxX, g.maxY, tile::Player, p)) {
    g.playerX = p.x;
    g.playerY = p.y;
  }
  if (locateLast(g.cells, g.maxX, g.maxY, tile::ExitDoor, p)) {
    g.doorX = p.x;
    g.doorY = p.y;
  }
  g.claims.fill(g.maxX, g.maxY, 0);
}

// A copy by value, so whatever a reader does to it before failing never reaches the world.
MazeFile current(const World& g) {
  MazeFile maze;
  maze.grid = g.cells;
  maze.maxX = g.maxX;
  maze.maxY = g.maxY;
  return maze;
}
}  // namespace

bool loadMazeIntoGame(World& g, const std::string& path, std::string& error) {
  MazeFile maze = current(g);
  if (!readMazeFile(path, maze, error)) return false;
  commit(g, maze);
  return true;
}

bool loadMazeTextIntoGame(World& g, const std::string& text, const std::string& name,
                          std::string& error) {
  MazeFile maze = current(g);
  if (!parseMaze(text, name, maze, error)) return false;
  commit(g, maze);
  return true;
}

void prepareGame(World& g) {
  g.diamondsCollected = 0;
  g.playerAlive = true;
  g.gameOver = true;  // no game runs until one is started
  g.quietEnd = false;
  // The three fills take their extent from maxX and maxY, so the maze must be loaded first.
  g.motion.fill(g.maxX, g.maxY, 0);
  g.claims.fill(g.maxX, g.maxY, 0);
  g.impact.fill(g.maxX, g.maxY, 0);
  g.keyboardMode = false;
  ClearStepFlags(g);
  g.ticksRun = 0;
  g.lavaReportedTick = 0;
}

void startGame(World& g) {
  g.gameOver = false;
  g.doorOpen = false;
  g.goalX = g.playerX;
  g.goalY = g.playerY;
  g.targetX = 0;
  g.targetY = 0;
  g.requestPending = false;
}
