// Stones, diamonds and bombs under gravity: plan at the end of a tick, move at the start of the
// next one.
#pragma once
#include "game/game_state.h"

void MoveDiamonds(GameState& g);
void MoveStones(GameState& g);
void MoveBombs(GameState& g);
void PlanDiamonds(GameState& g);
void PlanStones(GameState& g);
void PlanBombs(GameState& g);
bool CanRollRight(const GameState& g, int x, int y);
bool CanRollLeft(const GameState& g, int x, int y);
