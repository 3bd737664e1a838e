// The board window's game loop: frames, and a tick every framesPerTick frames.
#pragma once
#include "game/game_state.h"

// Runs a whole game through g.platform and returns when it has ended. A failure inside the loop
// ends it at once and silently.
void FormActivate(GameState& g);
void RunFrame(GameState& g);
void RunTick(GameState& g);
