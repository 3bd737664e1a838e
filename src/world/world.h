// The world of one game: everything the rules read and change, and everything a trace of the game
// prints. Plain data without pointers, so a copy of it is a snapshot of the game at that moment:
// the solver searches from copies, a restart goes back to one.
#pragma once
#include <cstdint>
#include <random>

#include "maze/grid.h"

// Pixels per cell on the board picture: clicks arrive in these pixels.
constexpr int kTileSize = 32;

struct World {
  // The four layers and the maze size (largest indices).
  Grid cells, motion, claims, impact;
  std::uint8_t maxX = 6, maxY = 6;

  std::uint8_t playerX = 0, playerY = 0;  // (0, 0): the maze has no player
  std::uint8_t doorX = 0, doorY = 0;
  std::uint16_t diamondsToCollect = 0;
  std::uint16_t diamondsCollected = 0;

  bool playerAlive = false;
  bool doorOpen = false;
  bool gameOver = false;
  bool quietEnd = false;
  bool busy = false;

  // The player's walk.
  std::uint8_t goalX = 0, goalY = 0;
  std::uint8_t targetX = 0, targetY = 0;
  bool requestPending = false;
  bool keyboardMode = false;
  bool stepRight = false, stepUp = false, stepLeft = false, stepDown = false;
  bool pushing = false, pushingStone = false, pushingBomb = false;
  bool pushWaiting = false;
  std::int32_t pushWaitX = 0, pushWaitY = 0;
  std::int32_t pushFromX = 0, pushFromY = 0;

  // Ticks run in this game, for tools, tests and the pace of lava's sound.
  std::uint32_t ticksRun = 0;
  // The tick that last reported lava growing (0: none in this game).
  std::uint32_t lavaReportedTick = 0;

  // Lava's chance; the program seeds it from the clock, tools from --seed.
  std::mt19937 random{0};
};
