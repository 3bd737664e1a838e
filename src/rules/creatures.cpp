// Butterflies and devils: creatures that walk through Empty cells, one cell a tick,
// following what they touch. The two kinds are mirror images, so one planner and one mover serve
// both, told apart by the hand on which the creature keeps its obstacle.
#include "rules/creatures.h"

#include "maze/tiles.h"
#include "rules/scan.h"

namespace {

struct Creature {
  std::uint8_t code;
  // The obstacle's side as a turn from the heading: +1 left (butterfly), -1 right (devil).
  int hand;
};

constexpr Creature kButterfly{tile::Butterfly, +1};
constexpr Creature kDevil{tile::Devil, -1};

constexpr int kStill = 10;   // motion 11..14: not moving this tick, heading = value - 10
constexpr int kMoved = 20;   // motion 21..24: moved in this move step, heading = value - 20
constexpr std::uint8_t kWaiting = kStill + dir::Up;  // 12: waiting below a falling object

Straight canGoStraight(World& g, int x, int y, int d, int hand) {
  const int ax = x + dir::dx(d), ay = y + dir::dy(d);
  const int s = dir::turned(d, hand);  // the cell beside the creature, not beside the one ahead
  const bool aheadEmpty = g.cells.at(ax, ay) == tile::Empty;
  const bool aheadClaimed = g.claims.at(ax, ay) != 0;
  // Anything but Empty is an obstacle on the hand side; an Empty cell is open even when claimed.
  const bool sideObstacle = g.cells.at(x + dir::dx(s), y + dir::dy(s)) != tile::Empty;
  if (d != dir::Up)
    return aheadEmpty && !aheadClaimed && sideObstacle ? Straight::Go : Straight::No;
  if (!aheadEmpty) return Straight::No;
  if (!aheadClaimed) return sideObstacle ? Straight::Go : Straight::No;
  // The cell above is claimed; with a Stone or Diamond over it, something is about to fall in.
  // The creature waits below, and the object lands on it.
  const std::uint8_t overAhead = g.cells.at(x, y - 2);
  if (overAhead == tile::Stone || overAhead == tile::Diamond) {
    g.motion.set(x, y, kWaiting);
    return Straight::Wait;
  }
  return Straight::No;
}

// One creature's move for the next tick.
void planCreature(World& g, const Creature& kind, int x, int y) {
  int d = g.motion.at(x, y);
  if (d > kStill) d -= kStill;
  if (d == 0) d = dir::Right;  // a freshly loaded creature
  // Each try: straight on; else turn toward the hand and take that cell if free; else end one
  // turn away from the hand from where the try began. The tries test straight, hand side,
  // away side and the way back.
  for (int attempt = 1; attempt <= 4; ++attempt) {
    bool found = false;
    const Straight straight = canGoStraight(g, x, y, d, kind.hand);
    if (straight == Straight::Wait) return;  // motion is 12 already; nothing claimed
    if (straight == Straight::Go) {
      found = true;
    } else {
      d = dir::turned(d, kind.hand);
      found = CellFreeToward(g, x, y, d);
      if (!found) d = dir::turned(d, -2 * kind.hand);
    }
    if (found && attempt < 4) {
      g.motion.set(x, y, static_cast<std::uint8_t>(d));
      g.claims.set(x + dir::dx(d), y + dir::dy(d), 1);
      return;
    }
    if (found) break;
  }
  // The fourth try was begun: stand still this tick, whatever it found, facing the direction
  // it ended with (the way it found, or the heading it started from).
  g.motion.set(x, y, static_cast<std::uint8_t>(d + kStill));
}

void plan(World& g, const Creature& kind) {
  // Top row first, left to right: an earlier creature wins a contested cell. Falling objects
  // were all planned before, so they win against every creature. Planning moves no creature.
  for (scan::Sweep s(g.cells, kind.code, 1, g.maxY - 1, 1, g.maxX - 1, scan::Order::TopRowFirst);
       s.next();)
    planCreature(g, kind, s.x(), s.y());
}

void move(World& g, const Creature& kind) {
  // Top row first. A creature that moved carries motion + 20 into its new cell, so the scan
  // passes over it there; the second scan takes the 20 off again. A creature that stepped onto
  // the outer ring is not reached by it and keeps 21..24.
  for (scan::Sweep s(g.cells, kind.code, 1, g.maxY - 1, 1, g.maxX - 1, scan::Order::TopRowFirst);
       s.next();) {
    const int x = s.x(), y = s.y();
    if (g.cells.at(x, y) != kind.code) continue;
    const std::uint8_t m = g.motion.at(x, y);
    if (m < 1 || m > 9) continue;  // 11 and above: no move
    const int tx = x + dir::dx(m), ty = y + dir::dy(m);
    g.motion.set(tx, ty, static_cast<std::uint8_t>(m + kMoved));
    g.motion.set(x, y, 0);
    g.cells.set(x, y, tile::Empty);
    g.cells.set(tx, ty, kind.code);
    s.reached(tx, ty);
    g.claims.set(tx, ty, 0);
  }
  for (scan::Sweep s(g.cells, kind.code, 1, g.maxY - 1, 1, g.maxX - 1, scan::Order::TopRowFirst);
       s.next();) {
    const std::uint8_t m = g.motion.at(s.x(), s.y());
    if (m > kMoved) g.motion.set(s.x(), s.y(), static_cast<std::uint8_t>(m - kMoved));
  }
}

}  // namespace

bool CellFreeToward(const World& g, int x, int y, int d) {
  const int nx = x + dir::dx(d), ny = y + dir::dy(d);
  return g.cells.at(nx, ny) == tile::Empty && g.claims.at(nx, ny) == 0;
}

Straight ButterflyCanGoStraight(World& g, int x, int y, int d) {
  return canGoStraight(g, x, y, d, kButterfly.hand);
}

Straight DevilCanGoStraight(World& g, int x, int y, int d) {
  return canGoStraight(g, x, y, d, kDevil.hand);
}

void PlanButterflies(World& g) { plan(g, kButterfly); }
void PlanDevils(World& g) { plan(g, kDevil); }
void MoveButterflies(World& g) { move(g, kButterfly); }
void MoveDevils(World& g) { move(g, kDevil); }
