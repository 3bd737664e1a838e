// Butterflies (obstacle on the left) and devils (obstacle on the right).
#pragma once
#include "game/game_state.h"

enum class Straight { No, Go, Wait };

void MoveButterflies(GameState& g);
void MoveDevils(GameState& g);
void PlanButterflies(GameState& g);
void PlanDevils(GameState& g);
Straight ButterflyCanGoStraight(GameState& g, int x, int y, int d);
Straight DevilCanGoStraight(GameState& g, int x, int y, int d);
bool CellFreeToward(const GameState& g, int x, int y, int d);
