// Loading a maze into the game and preparing a game, as the test window does before it shows
// the board window. The desktop and the command-line tool both call these.
#pragma once
#include <string>

#include "world/world.h"

// The game's reader: on success sets cells (maze area), maxX, maxY, diamondsToCollect (low 16
// bits of the quota), playerX/playerY (0, 0 without a Player), doorX/doorY (kept without a door)
// and clears claims over the maze area. On failure nothing changes.
bool loadMazeIntoGame(World& g, const std::string& path, std::string& error);
bool loadMazeTextIntoGame(World& g, const std::string& text, const std::string& name,
                          std::string& error);

// What every maze load prepares for the next game: counters and flags, cleared layers, cleared
// step flags. gameOver stays set until startGame. The frame counter is the session's; drawing the
// board is the caller's.
void prepareGame(World& g);
// The game starts: gameOver and doorOpen cleared, and the walk starts from where the player
// stands, with no target and no request. Then its frames run it.
void startGame(World& g);
