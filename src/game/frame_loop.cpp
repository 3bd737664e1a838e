// The game loop of the board window. One frame: events, animation, maybe a tick, repaint, sleep.
#include "game/frame_loop.h"

#include <exception>

#include "game/board_drawing.h"
#include "game/player.h"
#include "rules/blasts.h"
#include "rules/creatures.h"
#include "rules/falling.h"
#include "rules/impact.h"
#include "rules/lava.h"

void RunTick(GameState& g) {
  g.busy = false;
  g.frameCounter = 0;
  ++g.ticksRun;
  // Move half: every move planned at the end of the previous tick is carried out.
  AdvanceBlasts(g);
  AdvanceHitButterflies(g);
  MoveButterflies(g);
  MoveDevils(g);
  MoveDiamonds(g);
  MoveStones(g);
  MoveBombs(g);
  GrowLava(g);
  if (g.playerAlive) MovePlayer(g);
  ImpactPass(g);
  // Plan half. The waiting push claims its landing cell first, so no other mover can take it;
  // then an earlier planner wins every contested cell.
  if (g.pushWaiting) g.claims.set(g.pushWaitX, g.pushWaitY, 1);
  PlanDiamonds(g);
  PlanStones(g);
  PlanBombs(g);
  PlanButterflies(g);
  PlanDevils(g);
  if (g.playerAlive)
    PlanPlayerStep(g);
  else if (!g.busy)
    g.gameOver = true;
}

void RunFrame(GameState& g) {
  if (g.platform) g.platform->deliverEvents();
  g.frameCounter = static_cast<std::uint8_t>(g.frameCounter + g.frameStep);
  g.slideOffset = static_cast<std::uint8_t>(g.frameCounter * g.pixelsPerFrame);
  AnimateBoard(g);
  if (g.playerAlive) AnimatePlayer(g);
  if (g.frameCounter == g.framesPerTick) RunTick(g);
  if (g.platform) g.platform->present();
  if (g.frameDelay >= 1 && g.platform) g.platform->sleep(g.frameDelay);
}

std::string FormActivate(GameState& g) {
  g.goalX = g.playerX;
  g.goalY = g.playerY;
  g.targetX = 0;
  g.targetY = 0;
  g.requestPending = false;
  // Placing the board window on the screen belongs to the window; it does it before calling us.
  if (g.gameOver) return {};
  std::string failure;
  try {
    do {
      RunFrame(g);
    } while (!g.gameOver);
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "nieznany błąd";
  }
  if (!failure.empty()) {
    // The game ends as a quit does, so every window and tool sees a finished game.
    g.gameOver = true;
    g.quietEnd = true;
    return failure;
  }
  if (!g.quietEnd) showMessage(g, "Koniec");
  return {};
}
