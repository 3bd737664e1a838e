// The board window's game loop: frames, and a tick every framesPerTick frames.
#pragma once
#include <string>

#include "game/game_state.h"

// Runs a whole game through g.platform and returns when it has ended. A failure inside the loop
// (an exception from a rule or from the platform) ends the game at once, without "Koniec", and
// its reason is returned for the caller to show; an empty text means the game ended normally.
std::string FormActivate(GameState& g);
void RunFrame(GameState& g);
void RunTick(GameState& g);
