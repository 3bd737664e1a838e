// Butterflies (obstacle on the left) and devils (obstacle on the right).
#pragma once
#include "world/report.h"
#include "world/world.h"

enum class Straight { No, Go, Wait };

void MoveButterflies(World& g);
void MoveDevils(World& g);
void PlanButterflies(World& g);
void PlanDevils(World& g);
Straight ButterflyCanGoStraight(World& g, int x, int y, int d);
Straight DevilCanGoStraight(World& g, int x, int y, int d);
bool CellFreeToward(const World& g, int x, int y, int d);
