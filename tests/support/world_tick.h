// The move and plan steps of a tick that belong to falling objects and creatures, in the tick's
// order; blasts, lava, the player and the impact pass are left out on purpose, so tests of these
// rules see only them.
#pragma once
#include "game/game_state.h"
#include "rules/creatures.h"
#include "rules/falling.h"

inline void worldTick(GameState& g) {
  g.busy = false;
  MoveButterflies(g);
  MoveDevils(g);
  MoveDiamonds(g);
  MoveStones(g);
  MoveBombs(g);
  PlanDiamonds(g);
  PlanStones(g);
  PlanBombs(g);
  PlanButterflies(g);
  PlanDevils(g);
}
