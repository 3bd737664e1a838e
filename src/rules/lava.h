// Lava: random growth into Empty and Grass, then diamonds when enclosed or stones when too big.
#pragma once
#include "game/game_state.h"

void GrowLava(GameState& g);
void SeedLava(GameState& g, int x, int y, int chance);
// One draw of the lava generator: (next output) mod 100.
int drawPercent(GameState& g);
