// Stones, diamonds and bombs under gravity: plan at the end of a tick, move at the start of the
// next one.
#pragma once
#include "world/report.h"
#include "world/world.h"

void MoveDiamonds(World& g);
void MoveStones(World& g);
void MoveBombs(World& g, Report& r);
void PlanDiamonds(World& g);
void PlanStones(World& g);
void PlanBombs(World& g);
bool CanRollRight(const World& g, int x, int y);
bool CanRollLeft(const World& g, int x, int y);
