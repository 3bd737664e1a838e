#include "rules/falling.h"
void MoveDiamonds(GameState&) {}
void MoveStones(GameState&) {}
void MoveBombs(GameState&) {}
void PlanDiamonds(GameState&) {}
void PlanStones(GameState&) {}
void PlanBombs(GameState&) {}
bool CanRollRight(const GameState&, int, int) { return false; }
bool CanRollLeft(const GameState&, int, int) { return false; }
