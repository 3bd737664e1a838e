// The diamond blast and the fire blast, and the tick-start steps that carry their phases on.
#pragma once
#include "game/game_state.h"

void DiamondBlast(GameState& g, int x, int y);
void FireBlast(GameState& g, int x, int y);
void AdvanceBlasts(GameState& g);
void AdvanceHitButterflies(GameState& g);
