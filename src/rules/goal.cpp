// The goal: counting diamonds, opening the door at the exact quota, the win on the door's cell,
// and the end of a maze without a player. The count on the screen is the session's: it follows
// the diamond-collected and door-opens events.
#include "rules/goal.h"

#include "rules/player.h"
#include "maze/tiles.h"

void CollectDiamond(World& g, Report& r) {
  ++g.diamondsCollected;
  r.event(GameEvent::DiamondCollected, g.playerX, g.playerY);
  // An equality test right after a count: the door opens once, at the quota; a quota of 0
  // never opens it.
  if (g.diamondsCollected == g.diamondsToCollect) {
    g.doorOpen = true;
    r.event(GameEvent::DoorOpens, g.doorX, g.doorY);
    r.show(g.doorX, g.doorY, tile::OpenExitDoor);
  }
}

void DoorAndWinTest(World& g, Report& r) {
  // The door's place, not the cell's code: the player may have walked over the closed door.
  if (!g.doorOpen || g.playerX != g.doorX || g.playerY != g.doorY) return;
  ClearStepFlags(g);
  r.show(Sight::PlayerAtExit, g.playerX, g.playerY);
  r.event(GameEvent::Win, g.playerX, g.playerY);
  r.message("Gratulacje !");
  g.playerAlive = false;
  g.gameOver = true;
}

void NoPlayerEnd(World& g, Report& r) {
  r.message("Nie ma mnie :(");
  g.gameOver = true;
}
