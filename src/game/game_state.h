// Everything the game's rules read and write, in one struct. The program holds one instance;
// a test makes a fresh one.
#pragma once
#include <cstdint>
#include <random>

#include "game/seams.h"
#include "maze/grid.h"

constexpr int kTileSize = 32;

struct GameState {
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

  // Frame values of the loop.
  std::uint8_t frameCounter = 0;
  std::int32_t frameStep = 1;
  std::int32_t framesPerTick = 16;
  std::uint8_t pixelsPerFrame = 2;
  std::uint8_t slideOffset = 0;
  std::int32_t frameDelay = 30;
  std::uint8_t tileSize = kTileSize;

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

  bool centred = false;  // the board window has been placed once

  // Not part of the rules: a count of ticks run in this game, for tools and tests.
  std::uint32_t ticksRun = 0;
  // Not part of the rules: the tick that last reported lava growing (0: none in this game).
  std::uint32_t lavaReportedTick = 0;

  // Lava's chance; the program seeds it from the clock, tools from --seed.
  std::mt19937 random{0};

  // Where the rules draw, show messages and the count, and report what happens. Any of them may
  // be null: then nothing is drawn, shown, displayed or reported.
  Canvas* canvas = nullptr;
  Platform* platform = nullptr;
  CountDisplay* countDisplay = nullptr;
  GameEvents* events = nullptr;
};

// Shows a modal message through the platform (no-op without one).
void showMessage(GameState& g, const char* text);
// Reports an event at cell (x, y) to the listener (no-op without one).
void reportEvent(GameState& g, GameEvent event, int x, int y);
