// Stones, diamonds and bombs under gravity. A plan step at the end of a tick writes each
// object's move into `motion` and claims its target; the move step at the start of the next tick
// carries it out without testing the target again. The three kinds share one planner; diamonds
// and stones share one mover, and bombs, which land and explode, have their own.
#include "rules/falling.h"

#include "maze/tiles.h"
#include "rules/scan.h"

namespace {

enum class Roll { Never, RightFirst, LeftFirst };

// Where the kinds differ.
struct Faller {
  std::uint8_t code;
  Roll roll;
  bool fallsIntoMagicWall;
  std::uint8_t swallowedMark;  // motion left on a Magic wall that swallows one
};

constexpr Faller kDiamond{tile::Diamond, Roll::RightFirst, true, 2};
constexpr Faller kStone{tile::Stone, Roll::LeftFirst, true, 1};
constexpr Faller kBomb{tile::Bomb, Roll::Never, false, 0};

constexpr std::uint8_t kEnclosed = 11;  // diamond marker: counts as resting, shown still

bool isStoneOrDiamond(std::uint8_t code) { return code == tile::Stone || code == tile::Diamond; }

// The roll test toward side -1 (left) or +1 (right). Claims are the planner's business.
bool canRoll(const World& g, int x, int y, int side) {
  const int sx = x + side;
  const std::uint8_t supportMotion = g.motion.at(x, y + 1);
  return g.cells.at(sx, y) == tile::Empty && g.cells.at(sx, y + 1) == tile::Empty &&
         isStoneOrDiamond(g.cells.at(x, y + 1)) &&
         (supportMotion == 0 || supportMotion >= kEnclosed) &&
         !isStoneOrDiamond(g.cells.at(sx, y - 1));  // nothing can drop into the side cell
}

bool tryRoll(World& g, int x, int y, int side) {
  if (g.claims.at(x + side, y) != 0 || !canRoll(g, x, y, side)) return false;
  g.motion.set(x, y, static_cast<std::uint8_t>(side > 0 ? dir::Right : dir::Left));
  g.claims.set(x + side, y, 1);
  return true;
}

void plan(World& g, const Faller& kind) {
  // Bottom row first: a lower object is planned before the one resting on it, which then finds
  // its cell below still full and its support busy, and follows a tick later. A falling column
  // therefore opens one-cell gaps. The last interior row is never planned.
  // Planning moves nothing.
  for (scan::Sweep s(g.cells, kind.code, 1, g.maxY - 2, 1, g.maxX - 1,
                     scan::Order::BottomRowFirst);
       s.next();) {
    const int x = s.x(), y = s.y();
    const std::uint8_t below = g.cells.at(x, y + 1);
    bool planned = false;
    if (g.claims.at(x, y + 1) == 0 &&
        (below == tile::Empty || (kind.fallsIntoMagicWall && below == tile::MagicWall))) {
      g.motion.set(x, y, dir::Down);
      g.claims.set(x, y + 1, 1);
      planned = true;
    } else if (kind.roll != Roll::Never) {
      const int first = kind.roll == Roll::RightFirst ? +1 : -1;
      planned = tryRoll(g, x, y, first) || tryRoll(g, x, y, -first);
    }
    // An object left unplanned keeps its motion (an enclosed diamond stays 11).
    if (planned) g.busy = true;
  }
}

// Diamonds and stones.
void move(World& g, const Faller& kind) {
  // Top row first. A target's motion is not written (an Empty cell's is 0), so an object that
  // has just moved right or down is passed over when the scan reaches its new cell.
  for (scan::Sweep s(g.cells, kind.code, 1, g.maxY - 2, 1, g.maxX - 1, scan::Order::TopRowFirst);
       s.next();) {
    const int x = s.x(), y = s.y();
    if (g.cells.at(x, y) != kind.code) continue;
    const std::uint8_t m = g.motion.at(x, y);
    if (m < 1 || m > 9) continue;
    if (m == dir::Right || m == dir::Left) {
      const int tx = x + dir::dx(m);
      g.cells.set(tx, y, kind.code);
      s.reached(tx, y);
      g.claims.set(tx, y, 0);  // a roll sets no impact flag
    } else if (m == dir::Down) {
      g.claims.set(x, y + 1, 0);
      g.impact.set(x, y + 1, 1);
      if (g.cells.at(x, y + 1) == tile::MagicWall) {
        g.motion.set(x, y + 1, kind.swallowedMark);  // swallowed; the impact pass lets it out
      } else {
        g.cells.set(x, y + 1, kind.code);
        s.reached(x, y + 1);
      }
    }
    // In every case the cell is left empty, so a value no planner writes (2, 5..9) loses the
    // object.
    g.cells.set(x, y, tile::Empty);
    g.motion.set(x, y, 0);
  }
}

// A diamond with diamonds on all four sides is marked 11; the outermost interior rows and
// columns are not examined and keep their motion.
void markEnclosedDiamonds(World& g) {
  for (scan::Sweep s(g.cells, tile::Diamond, 2, g.maxY - 2, 2, g.maxX - 2,
                     scan::Order::TopRowFirst);
       s.next();) {
    const int x = s.x(), y = s.y();
    const bool enclosed =
        g.cells.at(x + 1, y) == tile::Diamond && g.cells.at(x - 1, y) == tile::Diamond &&
        g.cells.at(x, y + 1) == tile::Diamond && g.cells.at(x, y - 1) == tile::Diamond;
    g.motion.set(x, y, enclosed ? kEnclosed : 0);
  }
}

}  // namespace

bool CanRollRight(const World& g, int x, int y) { return canRoll(g, x, y, +1); }
bool CanRollLeft(const World& g, int x, int y) { return canRoll(g, x, y, -1); }

void PlanDiamonds(World& g) { plan(g, kDiamond); }
void PlanStones(World& g) { plan(g, kStone); }
void PlanBombs(World& g) { plan(g, kBomb); }

void MoveDiamonds(World& g) {
  move(g, kDiamond);
  markEnclosedDiamonds(g);
}

void MoveStones(World& g) { move(g, kStone); }

void MoveBombs(World& g, Report& r) {
  // Bottom row first, so a bomb that has moved down is not met again. Any planned move of a bomb
  // is a fall. Unlike diamonds and stones, a bomb draws the cell it leaves at once.
  for (scan::Sweep s(g.cells, tile::Bomb, 1, g.maxY - 2, 1, g.maxX - 1,
                     scan::Order::BottomRowFirst);
       s.next();) {
    const int x = s.x(), y = s.y();
    if (g.cells.at(x, y) != tile::Bomb || g.motion.at(x, y) == 0) continue;
    g.cells.set(x, y, tile::Empty);
    r.show(x, y, tile::Empty);
    g.motion.set(x, y, 0);
    g.cells.set(x, y + 1, tile::Bomb);
    s.reached(x, y + 1);
    g.claims.set(x, y + 1, 0);
    // Landed on something: the impact pass explodes it in this same tick.
    if (g.cells.at(x, y + 2) != tile::Empty) g.impact.set(x, y + 1, 1);
  }
}
