#include "rules/creatures.h"
void MoveButterflies(GameState&) {}
void MoveDevils(GameState&) {}
void PlanButterflies(GameState&) {}
void PlanDevils(GameState&) {}
Straight ButterflyCanGoStraight(GameState&, int, int, int) { return Straight::No; }
Straight DevilCanGoStraight(GameState&, int, int, int) { return Straight::No; }
bool CellFreeToward(const GameState&, int, int, int) { return false; }
