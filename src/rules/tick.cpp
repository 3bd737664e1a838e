// The order of a tick. Every conflict between movers is settled by this order and by the order
// of each rule's scan.
#include "rules/tick.h"

#include "rules/blasts.h"
#include "rules/creatures.h"
#include "rules/falling.h"
#include "rules/impact.h"
#include "rules/lava.h"
#include "rules/player.h"

void RunTick(World& g, Report& r) {
  g.busy = false;
  ++g.ticksRun;
  // Move half: every move planned at the end of the previous tick is carried out.
  AdvanceBlasts(g, r);
  AdvanceHitButterflies(g);
  MoveButterflies(g);
  MoveDevils(g);
  MoveDiamonds(g);
  MoveStones(g);
  MoveBombs(g, r);
  GrowLava(g, r);
  if (g.playerAlive) MovePlayer(g, r);
  ImpactPass(g, r);
  // Plan half. The waiting push claims its landing cell first, so no other mover can take it;
  // then an earlier planner wins every contested cell.
  if (g.pushWaiting) g.claims.set(g.pushWaitX, g.pushWaitY, 1);
  PlanDiamonds(g);
  PlanStones(g);
  PlanBombs(g);
  PlanButterflies(g);
  PlanDevils(g);
  if (g.playerAlive)
    PlanPlayerStep(g, r);
  else if (!g.busy)
    g.gameOver = true;
}
