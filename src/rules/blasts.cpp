#include "rules/blasts.h"
void DiamondBlast(GameState&, int, int) {}
void FireBlast(GameState&, int, int) {}
void AdvanceBlasts(GameState&) {}
void AdvanceHitButterflies(GameState&) {}
