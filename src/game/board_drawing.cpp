#include "game/board_drawing.h"
void DrawSprite(GameState& g, PictureList list, int x, int y, int index) {
  if (g.canvas) g.canvas->DrawSprite(list, x, y, index);
}
void DrawCell(GameState&, int, int, std::uint8_t) {}
void AnimateBoard(GameState&) {}
void DrawMover(GameState&, int, int, int, int, std::uint8_t) {}
void AnimatePlayer(GameState&) {}
void DrawPlayerAndPushed(GameState&, int, int) {}
void DrawPlayerFrame(GameState&, int, int) {}
const char* firstDrawingFile(std::uint8_t) { return ""; }
