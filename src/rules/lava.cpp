// Lava: it spreads at random into Empty and Grass, turns into Diamonds once it can spread no more,
// and into Stones once it covers more than three fifths of the interior. The game's only chance.
#include "rules/lava.h"

#include "maze/tiles.h"
#include "rules/scan.h"

namespace {

constexpr int kGrassChance = 2;
constexpr int kEmptyChance = 10;
constexpr std::uint8_t kEnclosedMotion = 11;  // shown still by the animation
// Lava grows almost every tick; it is reported only this often, so that it stays a rare sound.
constexpr std::uint32_t kLavaReportTicks = 8;

// Every scan goes over the interior, bottom row first, each row left to right. None of them
// makes a cell of the code it looks for.
template <typename Act>
void ScanInterior(World& g, std::uint8_t code, Act act) {
  for (scan::Sweep s(g.cells, code, 1, g.maxY - 1, 1, g.maxX - 1, scan::Order::BottomRowFirst);
       s.next();)
    act(s.x(), s.y());
}

// Turns every Lava cell into `code`, at rest, and draws it.
void TurnLavaInto(World& g, Report& r, std::uint8_t code) {
  ScanInterior(g, tile::Lava, [&g, &r, code](int x, int y) {
    g.cells.set(x, y, code);
    g.motion.set(x, y, 0);
    r.show(x, y, code);
  });
}

}  // namespace

int drawPercent(World& g) { return static_cast<int>(g.random() % 100); }

void SeedLava(World& g, int x, int y, int chance) {
  // One number is drawn at every call, whether or not it seeds, so the sequence of draws does not
  // depend on the outcome.
  const int r = drawPercent(g);
  if (chance > r) g.cells.set(x, y, tile::LavaSeed);
}

void GrowLava(World& g, Report& r) {
  int lavaCount = 0;
  bool allEnclosed = true;

  // Spreading. New cells become seeds, not Lava, so they do not spread in this step; a seed is
  // neither Grass nor Empty, so it does not keep a later lava cell open either.
  ScanInterior(g, tile::Lava, [&](int x, int y) {
    ++lavaCount;
    bool enclosed = true;
    const int neighbours[4][2] = {{x, y + 1}, {x, y - 1}, {x - 1, y}, {x + 1, y}};
    for (const auto& n : neighbours) {
      if (g.cells.at(n[0], n[1]) == tile::Grass) {
        enclosed = false;
        SeedLava(g, n[0], n[1], kGrassChance);
      }
      if (g.cells.at(n[0], n[1]) == tile::Empty) {
        enclosed = false;
        SeedLava(g, n[0], n[1], kEmptyChance);
      }
    }
    if (enclosed) {
      g.motion.set(x, y, kEnclosedMotion);
    } else {
      g.motion.set(x, y, 0);
      allEnclosed = false;
    }
  });

  int grewX = 0, grewY = 0;
  ScanInterior(g, tile::LavaSeed, [&](int x, int y) {
    g.cells.set(x, y, tile::Lava);
    r.show(x, y, tile::Lava);
    grewX = x;
    grewY = y;
  });
  if (grewX != 0 &&
      (g.lavaReportedTick == 0 || g.ticksRun - g.lavaReportedTick >= kLavaReportTicks)) {
    g.lavaReportedTick = g.ticksRun;
    r.event(GameEvent::LavaGrows, grewX, grewY);
  }

  // Lava that could not spread anywhere (also none at all) sets into diamonds.
  if (allEnclosed) TurnLavaInto(g, r, tile::Diamond);

  // Lava counted before this step's growth covering more than three fifths of the interior turns
  // to stone; after the diamonds above there is no Lava left to turn.
  if (3 * (g.maxX - 1) * (g.maxY - 1) < 5 * lavaCount) TurnLavaInto(g, r, tile::Stone);
}
