// Drawing the board during a game: single cells after a rule changed them, and the per-frame
// animation of everything that moves.
#pragma once
#include "game/game_state.h"

void DrawSprite(GameState& g, PictureList list, int x, int y, int index);
void DrawCell(GameState& g, int x, int y, std::uint8_t code);
void AnimateBoard(GameState& g);
void DrawMover(GameState& g, int x, int y, int dx, int dy, std::uint8_t code);
void AnimatePlayer(GameState& g);
void DrawPlayerAndPushed(GameState& g, int dx, int dy);
void DrawPlayerFrame(GameState& g, int dx, int dy);

// The picture that the test window's first drawing uses for a cell code, as a file name below
// the picture folder ("/wall.bmp", "/diam/diam16.bmp"); empty for codes without one.
const char* firstDrawingFile(std::uint8_t code);
