// The goal: counting diamonds, opening the door at the exact quota, the win on the door's cell,
// and the end of a maze without a player.
#include "game/goal.h"

#include <string>

#include "game/board_drawing.h"
#include "game/player.h"
#include "maze/tiles.h"

void CollectDiamond(GameState& g) {
  ++g.diamondsCollected;
  reportEvent(g, GameEvent::DiamondCollected, g.playerX, g.playerY);
  if (g.countDisplay)
    g.countDisplay->setCountText(std::to_string(g.diamondsCollected) + " / " +
                                 std::to_string(g.diamondsToCollect));
  // An equality test right after a count: the door opens once, at the quota; a quota of 0
  // never opens it.
  if (g.diamondsCollected == g.diamondsToCollect) {
    g.doorOpen = true;
    reportEvent(g, GameEvent::DoorOpens, g.doorX, g.doorY);
    if (g.countDisplay) g.countDisplay->setCountColour(kCountGreen);
    DrawCell(g, g.doorX, g.doorY, tile::OpenExitDoor);
  }
}

void DoorAndWinTest(GameState& g) {
  // The door's place, not the cell's code: the player may have walked over the closed door.
  if (!g.doorOpen || g.playerX != g.doorX || g.playerY != g.doorY) return;
  ClearStepFlags(g);
  DrawSprite(g, il_inn, g.tileSize * g.playerX, g.tileSize * g.playerY, inn::PlayerAtExit);
  reportEvent(g, GameEvent::Win, g.playerX, g.playerY);
  showMessage(g, "Gratulacje !");
  g.playerAlive = false;
  g.gameOver = true;
}

bool playerWon(const GameState& g) {
  return !g.playerAlive && g.doorOpen && g.playerX == g.doorX && g.playerY == g.doorY;
}

void NoPlayerEnd(GameState& g) {
  showMessage(g, "Nie ma mnie :(");
  g.gameOver = true;
}
