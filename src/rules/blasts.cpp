// The two blasts that change a 3 x 3 block at once, and the tick-start steps that carry primed
// bombs and hit butterflies on to their own explosion one tick later.
#include "rules/blasts.h"

#include <algorithm>

#include "rules/player.h"
#include "maze/tiles.h"
#include "rules/scan.h"

namespace {

// Visits the block centred on (x, y), cut to the interior so the border ring is never touched:
// top row first, each row left to right. Every visited cell's motion is cleared before `act`
// sees it. Cells the blast does not own (claims, impact) are left to the caller.
template <typename Act>
void VisitBlock(World& g, int x, int y, Act act) {
  const int top = std::max(y - 1, 1), bottom = std::min(y + 1, g.maxY - 1);
  const int left = std::max(x - 1, 1), right = std::min(x + 1, g.maxX - 1);
  for (int cy = top; cy <= bottom; ++cy) {
    for (int cx = left; cx <= right; ++cx) {
      g.motion.set(cx, cy, 0);
      act(cx, cy, g.cells.at(cx, cy));
    }
  }
}

// What both blasts do to the cells they treat alike. Returns false for the codes the blast
// decides itself.
bool ActOnCommonCell(World& g, Report& r, int x, int y, std::uint8_t code) {
  switch (code) {
    case tile::Player:
      // The player dies at once; busy keeps the world running until it comes to rest.
      ClearStepFlags(g);
      g.playerAlive = false;
      r.event(GameEvent::Death, x, y);
      g.busy = true;
      g.cells.set(x, y, tile::Fire);
      return true;
    case tile::ExitDoor:
      // The door survives; it is shown closed again even if it was open.
      r.show(x, y, tile::ExitDoor);
      return true;
    case tile::Butterfly:
      g.cells.set(x, y, tile::HitButterfly);
      r.show(x, y, tile::HitButterfly);
      return true;
    case tile::Bomb:
      g.cells.set(x, y, tile::PrimedBomb);
      r.show(x, y, tile::PrimedBomb);
      return true;
    default:
      return false;
  }
}

}  // namespace

void DiamondBlast(World& g, Report& r, int x, int y) {
  r.event(GameEvent::ButterflyBursts, x, y);
  g.cells.set(x, y, tile::Diamond);
  VisitBlock(g, x, y, [&g, &r](int cx, int cy, std::uint8_t code) {
    if (ActOnCommonCell(g, r, cx, cy, code)) return;
    // A claimed cell is the target of a planned move: it keeps what it holds.
    if (g.claims.at(cx, cy) != 0) return;
    g.cells.set(cx, cy, tile::Diamond);
    r.show(cx, cy, tile::Diamond);
  });
}

void FireBlast(World& g, Report& r, int x, int y) {
  r.event(GameEvent::Blast, x, y);
  // A bomb or butterfly at the centre is the blast's own source: it must not be primed by it.
  const std::uint8_t centre = g.cells.at(x, y);
  if (centre == tile::Bomb || centre == tile::Butterfly) g.cells.set(x, y, tile::Empty);
  VisitBlock(g, x, y, [&g, &r](int cx, int cy, std::uint8_t code) {
    if (ActOnCommonCell(g, r, cx, cy, code)) return;
    // Fire is drawn by the animation, not here.
    g.cells.set(cx, cy, tile::Fire);
  });
}

void AdvanceBlasts(World& g, Report& r) {
  for (scan::Sweep s(g.cells, tile::Fire, 1, g.maxY - 1, 1, g.maxX - 1, scan::Order::TopRowFirst);
       s.next();) {
    const int x = s.x(), y = s.y();
    g.cells.set(x, y, tile::Empty);
    g.motion.set(x, y, 0);
    g.claims.set(x, y, 0);
    g.impact.set(x, y, 0);
    r.show(x, y, tile::Empty);
  }
  // A bomb primed in the last tick goes off in this tick's impact pass.
  for (scan::Sweep s(g.cells, tile::PrimedBomb, 1, g.maxY - 1, 1, g.maxX - 1,
                     scan::Order::TopRowFirst);
       s.next();) {
    g.cells.set(s.x(), s.y(), tile::DetonatingBomb);
    g.impact.set(s.x(), s.y(), 1);
  }
}

void AdvanceHitButterflies(World& g) {
  for (scan::Sweep s(g.cells, tile::HitButterfly, 1, g.maxY - 1, 1, g.maxX - 1,
                     scan::Order::TopRowFirst);
       s.next();) {
    g.cells.set(s.x(), s.y(), tile::BurstingButterfly);
    g.impact.set(s.x(), s.y(), 1);
  }
}
