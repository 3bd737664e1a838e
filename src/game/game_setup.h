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

// What every maze load prepares for the next game: counters and flags, cleared layers, primed
// frame counter, cleared step flags. gameOver stays set until startGame. Drawing the board is the
// caller's.
void prepareGame(GameState& g);
// The game starts: gameOver and doorOpen cleared. Then the board window's loop runs it.
void startGame(GameState& g);
