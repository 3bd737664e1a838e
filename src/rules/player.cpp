// The player. Input never moves the player: a key or click sets a target; at the end of a tick
// PlanPlayerStep turns it into one step flag, and the next tick's MovePlayer carries it out.
#include "rules/player.h"

#include <algorithm>
#include <cstdlib>

#include "rules/goal.h"
#include "maze/tiles.h"
#include "rules/blasts.h"

namespace {
std::uint8_t byte(int v) { return static_cast<std::uint8_t>(v); }
}  // namespace

void ClearStepFlags(World& g) { g.stepRight = g.stepUp = g.stepLeft = g.stepDown = false; }

bool NoStepFlags(const World& g) {
  return !(g.stepRight || g.stepUp || g.stepLeft || g.stepDown);
}

void AcceptRequest(World& g) {
  // The goal in force is tested, not the new target: a click on the corner (0, 0) first sends the
  // player there, and the next request ends the game.
  if (g.goalX <= kMaxMaxX && g.goalY <= kMaxMaxY) g.requestPending = true;
  if (g.goalX == 0 && g.goalY == 0) g.gameOver = true;
}

void takeKey(World& g, Report& r, Key key) {
  int dx = 0, dy = 0;
  switch (key) {
    case Key::Escape: break;
    case Key::Left: dx = -1; break;
    case Key::Up: dy = -1; break;
    case Key::Right: dx = 1; break;
    case Key::Down: dy = 1; break;
    case Key::Other: return;
  }
  g.keyboardMode = true;
  if (key == Key::Escape && g.playerAlive) FireBlast(g, r, g.playerX, g.playerY);
  // Column or row 0 holds a "player" only when the maze has none; the target then stays at 0.
  g.targetX = byte(std::max(0, g.playerX + dx));
  g.targetY = byte(std::max(0, g.playerY + dy));
  // Count from the cell the player will stand on once the step in progress is done.
  if (g.stepRight && g.targetX < g.maxX) ++g.targetX;
  if (g.stepLeft && g.targetX > 0) --g.targetX;
  if (g.stepDown && g.targetY < g.maxY) ++g.targetY;
  if (g.stepUp && g.targetY > 0) --g.targetY;
  AcceptRequest(g);
}

void takeClick(World& g, int x, int y) {
  g.targetX = byte(x / kTileSize);
  g.targetY = byte(y / kTileSize);
  g.keyboardMode = false;
  AcceptRequest(g);
}

bool TryStep(World& g, Report& r, int d) {
  g.pushing = false;
  const int px = g.playerX, py = g.playerY;
  int nx = px, ny = py, bx = 0, by = 0;
  bool pushPossible = false;
  switch (d) {
    case 1:
      nx = px + 1;
      pushPossible = nx < g.maxX - 1;
      bx = px + 2;
      by = py;
      break;
    case 3:
      nx = px - 1;
      pushPossible = nx > 0;
      bx = px - 2;
      by = py;
      break;
    case 4: ny = py + 1; break;
    case 2: ny = py - 1; break;
    default:
      r.message("??? (1)");
      return false;
  }
  bool allowed = admitsStep(g, nx, ny);

  // A waiting push holds its landing cell only until the player tries its next step.
  if (g.pushWaiting) {
    if (px != g.pushFromX || py != g.pushFromY) g.pushWaiting = false;
    g.claims.set(g.pushWaitX, g.pushWaitY, 0);
  }

  if (!allowed && pushPossible) {
    const std::uint8_t object = g.cells.at(nx, ny);
    // The object must rest: something below it, and no move of its own planned (a stone planned
    // to fall into a magic wall would otherwise be pushed and swallowed too, making two objects).
    if (g.cells.at(bx, by) == tile::Empty && (object == tile::Stone || object == tile::Bomb) &&
        g.cells.at(nx, ny + 1) != tile::Empty && g.motion.at(nx, ny) == 0) {
      if (g.claims.at(bx, by) != 0) {
        g.pushWaiting = true;
        g.pushWaitX = bx;
        g.pushWaitY = by;
        g.pushFromX = px;
        g.pushFromY = py;
      } else {
        g.pushingStone = object == tile::Stone;
        g.pushingBomb = object == tile::Bomb;
        g.pushing = true;
        allowed = true;
      }
    }
  }
  return allowed;
}

void StartWalk(World& g, Report& r) {
  ClearStepFlags(g);
  g.requestPending = false;
  g.goalX = g.targetX;
  g.goalY = g.targetY;
  // After a click the target stays equal to the goal: it allows one turn onto each axis.
  if (g.keyboardMode) {
    g.targetX = 0;
    g.targetY = 0;
  }
  const int dx = std::abs(g.goalX - g.playerX);
  const int dy = std::abs(g.goalY - g.playerY);
  if (dx + dy == 0) return;
  if (dy < dx) {
    if (g.goalX > g.playerX && TryStep(g, r, 1)) g.stepRight = true;
    if (g.goalX < g.playerX && TryStep(g, r, 3)) g.stepLeft = true;
  } else {  // a tie goes vertical
    if (g.goalY > g.playerY && TryStep(g, r, 4)) g.stepDown = true;
    if (g.goalY < g.playerY && TryStep(g, r, 2)) g.stepUp = true;
  }
}

void PlanPlayerStep(World& g, Report& r) {
  if (!g.requestPending && NoStepFlags(g)) {
    if (g.playerX == 0 && g.playerY == 0) NoPlayerEnd(g, r);
    r.show(Sight::PlayerStanding, g.playerX, g.playerY);
    return;
  }
  if (g.requestPending) StartWalk(g, r);

  if (g.goalX == g.playerX && g.goalY == g.playerY) {
    ClearStepFlags(g);
    g.targetX = 0;
    g.targetY = 0;
  }

  // The walk along one axis has reached the goal's column or row: at most one turn per axis.
  if ((g.goalX == g.playerX && (g.stepRight || g.stepLeft)) ||
      (g.goalY == g.playerY && (g.stepDown || g.stepUp))) {
    ClearStepFlags(g);
    if (g.targetX > 0) {
      g.targetX = 0;
      if (g.goalX != g.playerX) (g.goalX < g.playerX ? g.stepLeft : g.stepRight) = true;
    }
    if (g.targetY > 0) {
      g.targetY = 0;
      if (g.goalY != g.playerY) (g.goalY < g.playerY ? g.stepUp : g.stepDown) = true;
    }
  }

  // Confirm the flag; a step that is not allowed leaves the player standing.
  if (g.stepRight) {
    g.stepRight = false;
    g.stepRight = g.goalX > g.playerX && g.playerX < g.maxX - 1 && TryStep(g, r, 1);
  }
  if (g.stepLeft) {
    g.stepLeft = false;
    g.stepLeft = g.goalX < g.playerX && g.playerX > 1 && TryStep(g, r, 3);
  }
  if (g.stepDown) {
    g.stepDown = false;
    g.stepDown = g.goalY > g.playerY && g.playerY < g.maxY - 1 && TryStep(g, r, 4);
  }
  if (g.stepUp) {
    g.stepUp = false;
    g.stepUp = g.goalY < g.playerY && g.playerY > 1 && TryStep(g, r, 2);
  }
}

void MovePlayer(World& g, Report& r) {
  if (NoStepFlags(g)) return;
  g.cells.set(g.playerX, g.playerY, tile::Empty);
  r.show(Sight::Trace, g.playerX, g.playerY);
  if (g.stepRight) ++g.playerX;
  if (g.stepLeft) --g.playerX;
  if (g.stepUp) --g.playerY;
  if (g.stepDown) ++g.playerY;
  if (g.cells.at(g.playerX, g.playerY) == tile::Diamond) CollectDiamond(g, r);
  if (g.pushing) {
    const int bx = g.stepRight ? g.playerX + 1 : g.playerX - 1;
    if (g.pushingStone) g.cells.set(bx, g.playerY, tile::Stone);
    if (g.pushingBomb) g.cells.set(bx, g.playerY, tile::Bomb);
    g.claims.set(bx, g.playerY, 0);
    r.event(GameEvent::Push, bx, g.playerY);
    g.pushing = false;
  }
  // Whatever holds the new cell now (grass, a diamond, lava that spread into it) is replaced.
  g.cells.set(g.playerX, g.playerY, tile::Player);
  DoorAndWinTest(g, r);
}
