// Small helpers over the game state.
#include "game/game_state.h"

void showMessage(GameState& g, const char* text) {
  if (g.platform) g.platform->showMessage(text);
}

void reportEvent(GameState& g, GameEvent event, int x, int y) {
  if (g.events) g.events->report(event, x, y);
}
