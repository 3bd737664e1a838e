#include "rules/lava.h"
void GrowLava(GameState&) {}
void SeedLava(GameState&, int, int, int) {}
int drawPercent(GameState& g) { return static_cast<int>(g.random() % 100); }
