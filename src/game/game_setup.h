// Loading a maze into the game and preparing a game, as the test window does before it shows
// the board window. The desktop and the command-line tool both call these.
#pragma once
#include <string>

#include "game/game_state.h"

// The game's reader: on success sets cells (maze area), maxX, maxY, diamondsToCollect (low 16
// bits of the quota), playerX/playerY (0, 0 without a Player), doorX/doorY (kept without a door)
// and clears claims over the maze area. On failure nothing changes.
bool loadMazeIntoGame(GameState& g, const std::string& path, std::string& error);
bool loadMazeTextIntoGame(GameState& g, const std::string& text, const std::string& name,
                          std::string& error);

// Counters, flags, cleared layers, primed frame counter: everything between a load and the
// board window's activation. Drawing the board is the caller's.
void prepareGame(GameState& g);
