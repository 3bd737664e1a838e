// The impact and contact pass: what has just landed, what a magic wall gives out, and creatures
// that touch the player or lava. The only place where landings and contacts set off blasts.
#include "rules/impact.h"

#include "maze/tiles.h"
#include "rules/blasts.h"
#include "rules/scan.h"

namespace {

// The four cells sharing a side with (x, y), in the order right, below, left, above.
bool NeighbourHolds(const World& g, int x, int y, std::uint8_t code) {
  return g.cells.at(x + 1, y) == code || g.cells.at(x, y + 1) == code ||
         g.cells.at(x - 1, y) == code || g.cells.at(x, y - 1) == code;
}

// Landings. Bottom row first and right to left, so a low blast may overrun a higher detonating
// bomb or bursting butterfly before the scan reaches it: that one is then Fire and stays quiet.
// Blasts leave the impact flags alone.
void Landings(World& g, Report& r) {
  for (scan::Sweep s(g.impact, scan::AnyNonZero{}, 1, g.maxY - 1, 1, g.maxX - 1,
                     scan::Order::BottomRowFirstRightToLeft);
       s.next();) {
    const int x = s.x(), y = s.y();
    g.impact.set(x, y, 0);
    const std::uint8_t below = g.cells.at(x, y + 1);  // read once, before any blast
    switch (g.cells.at(x, y)) {
      case tile::MagicWall: {
        const int swallowed = g.motion.at(x, y);
        if (swallowed == 0) break;
        // What fell in comes out below, changed; with no room below it is lost.
        if (below == tile::Empty) {
          if (swallowed == 1)
            g.cells.set(x, y + 1, tile::Diamond);
          else if (swallowed == 2)
            g.cells.set(x, y + 1, tile::Stone);
          r.show(x, y + 1, g.cells.at(x, y + 1));
        }
        g.motion.set(x, y, 0);
        r.show(x, y, tile::MagicWall);
        break;
      }
      case tile::Diamond:
      case tile::Stone:
        // Whatever it came down on, it is heard; an Empty cell below means it falls on.
        if (below != tile::Empty)
          r.event(g.cells.at(x, y) == tile::Stone ? GameEvent::StoneLands
                                                  : GameEvent::DiamondLands,
                  x, y);
        if (below == tile::Player || below == tile::Devil || below == tile::Bomb)
          FireBlast(g, r, x, y + 1);
        else if (below == tile::Butterfly)
          DiamondBlast(g, r, x, y + 1);
        break;
      case tile::Bomb:
        // A bomb whose landing cell has emptied since (the player stepped away) falls on.
        if (below != tile::Empty) FireBlast(g, r, x, y);
        break;
      case tile::BurstingButterfly:
      case tile::DetonatingBomb:
        FireBlast(g, r, x, y);
        break;
      default:
        break;
    }
  }
}

// A butterfly touching the player or lava bursts into diamonds. Both tests are made even after
// the first has burst it: the second then sees the block as the first blast left it.
// No blast makes a butterfly or a devil.
void ButterflyContacts(World& g, Report& r) {
  for (scan::Sweep s(g.cells, tile::Butterfly, 1, g.maxY - 1, 1, g.maxX - 1,
                     scan::Order::TopRowFirst);
       s.next();) {
    const int x = s.x(), y = s.y();
    if (g.cells.at(x, y) != tile::Butterfly) continue;
    if (NeighbourHolds(g, x, y, tile::Player)) DiamondBlast(g, r, x, y);
    if (NeighbourHolds(g, x, y, tile::Lava)) DiamondBlast(g, r, x, y);
  }
}

// A devil touching the player explodes into fire.
void DevilContacts(World& g, Report& r) {
  for (scan::Sweep s(g.cells, tile::Devil, 1, g.maxY - 1, 1, g.maxX - 1,
                     scan::Order::TopRowFirst);
       s.next();) {
    const int x = s.x(), y = s.y();
    if (g.cells.at(x, y) == tile::Devil && NeighbourHolds(g, x, y, tile::Player))
      FireBlast(g, r, x, y);
  }
}

}  // namespace

void ImpactPass(World& g, Report& r) {
  Landings(g, r);
  ButterflyContacts(g, r);
  DevilContacts(g, r);
}
