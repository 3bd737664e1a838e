// The move and plan steps of a tick that belong to falling objects and creatures, in the tick's
// order; blasts, lava, the player and the impact pass are left out on purpose, so tests of these
// rules see only them. What the steps report goes to `r`.
#pragma once
#include "rules/creatures.h"
#include "rules/falling.h"
#include "world/report.h"
#include "world/world.h"

inline void worldTick(World& g, Report& r) {
  g.busy = false;
  MoveButterflies(g);
  MoveDevils(g);
  MoveDiamonds(g);
  MoveStones(g);
  MoveBombs(g, r);
  PlanDiamonds(g);
  PlanStones(g);
  PlanBombs(g);
  PlanButterflies(g);
  PlanDevils(g);
}

// The same, for tests that do not look at the report.
inline void worldTick(World& g) {
  Report r;
  worldTick(g, r);
}
