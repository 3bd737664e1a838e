// Lava: spreading by chance, the enclosed marker, setting into diamonds or stones.
#include "rules/lava.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "maze/tiles.h"
#include "support/recording.h"
#include "support/maze_picture.h"

namespace {

using Rows = std::vector<std::string>;
using Draws = std::vector<int>;


// The first generator seed whose first draws (as percentages) satisfy `fits`, so a test can
// choose the luck it needs without depending on a particular seed's numbers.
unsigned SeedWhoseDraws(std::size_t count, const std::function<bool(const Draws&)>& fits) {
  // The search starts at seed 0 on each call, so a test gets the same seed on every run. It has no
  // end of its own: a `fits` that no seed can meet loops forever. Asking for exactly one draw
  // below 10 out of four is met by roughly 7 seeds in 100 per position, so it ends quickly.
  for (unsigned seed = 0;; ++seed) {
    std::mt19937 r(seed);
    Draws draws;
    // The same `% 100` that SeedLava's test below expects of the game. The chosen luck lines up
    // with the game only while each chance there takes exactly one number from the generator.
    for (std::size_t i = 0; i < count; ++i) draws.push_back(static_cast<int>(r() % 100));
    if (fits(draws)) return seed;
  }
}

// How many numbers were drawn from `before` to reach `after` (-1 if not within 100).
int DrawsBetween(std::mt19937 before, const std::mt19937& after) {
  // `before` is a copy, so advancing it leaves the caller's generator alone. Equality compares the
  // whole engine state and comes ahead of the advance, so untouched generators give 0.
  for (int n = 0; n <= 100; ++n) {
    if (before == after) return n;
    before();
  }
  return -1;
}

TEST(Lava, SeedLavaDrawsOnceAndSeedsWhenTheChanceBeatsTheDraw) {
  // Draws run from 0 to 99 and the comparison is strict, so chance 0 never seeds and chance 100
  // seeds on every draw; 2 and 10 lie between.
  for (const int chance : {0, 2, 10, 100}) {
    for (unsigned seed = 0; seed < 100; ++seed) {
      SCOPED_TRACE("chance " + std::to_string(chance) + ", seed " + std::to_string(seed));
      World g = gameFromPicture({"===", "=.=", "==="});
      g.random.seed(seed);
      // The copy is taken before the call to foretell its draw. Having drawn once itself, it
      // equals g.random afterwards only if SeedLava also drew exactly once, whether or not the
      // cell was seeded.
      std::mt19937 copy = g.random;
      const int r = static_cast<int>(copy() % 100);
      SeedLava(g, 1, 1, chance);
      EXPECT_EQ(g.cells.at(1, 1), chance > r ? tile::LavaSeed : tile::Empty);
      EXPECT_EQ(DrawsBetween(copy, g.random), 0);
    }
  }
}

TEST(Lava, NeighboursAreTriedBelowAboveLeftRight) {
  const Rows maze = {
      "=====",
      "=...=",
      "=.L.=",
      "=...=",
      "=====",
  };
  const std::vector<Rows> afterLuckyDraw = {
      {"=====", "=...=", "=.L.=", "=.L.=", "====="},  // first draw lucky: below
      {"=====", "=.L.=", "=.L.=", "=...=", "====="},  // second: above
      {"=====", "=...=", "=LL.=", "=...=", "====="},  // third: left
      {"=====", "=...=", "=.LL=", "=...=", "====="},  // fourth: right
  };
  for (std::size_t lucky = 0; lucky < afterLuckyDraw.size(); ++lucky) {
    SCOPED_TRACE("lucky draw " + std::to_string(lucky + 1));
    World g = gameFromPicture(maze);
    Report r;
    // Exactly one draw may fall below 10, the one at index `lucky`. For lucky == 2, draws such as
    // 57, 31, 4, 88 fit, so only the third neighbour tried can be seeded and the picture reveals
    // the order.
    g.random.seed(SeedWhoseDraws(4, [lucky](const Draws& d) {
      for (std::size_t i = 0; i < d.size(); ++i)
        if ((d[i] < 10) != (i == lucky)) return false;
      return true;
    }));
    GrowLava(g, r);
    EXPECT_EQ(picture(g), afterLuckyDraw[lucky]);
  }
}

TEST(Lava, GrassHasTheSmallerChance) {
  struct Case {
    char neighbour;
    int lowestDraw, highestDraw;
    bool spreads;
  };
  // Both sides of each limit: an empty cell takes lava on 9 but not on 10, grass on 1 but not on
  // 2. The last case shows that a draw good enough for an empty cell does nothing to grass.
  const std::vector<Case> cases = {
      {'.', 9, 9, true},  {'.', 10, 10, false}, {':', 1, 1, true},
      {':', 2, 2, false}, {':', 9, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("neighbour '") + c.neighbour + "', draw " +
                 std::to_string(c.lowestDraw));
    Rows maze = {"====", "=L.=", "===="};
    // Pictures are indexed row first, the grid column first: maze[1][2] is the cell (2, 1) checked
    // below.
    maze[1][2] = c.neighbour;
    World g = gameFromPicture(maze);
    Report r;
    g.random.seed(SeedWhoseDraws(1, [&c](const Draws& d) {
      return d[0] >= c.lowestDraw && d[0] <= c.highestDraw;
    }));
    GrowLava(g, r);
    EXPECT_EQ(g.cells.at(2, 1), c.spreads ? tile::Lava : codeForChar(c.neighbour));
  }
}

TEST(Lava, CellBetweenTwoLavaCellsGetsAChanceFromEachUntilSeeded) {
  for (const bool firstSeeds : {false, true}) {
    SCOPED_TRACE(firstSeeds ? "first chance seeds" : "first chance fails");
    World g = gameFromPicture({"=====", "=L.L=", "=###=", "====="});
    Report r;
    // The second draw must miss in both cases. When the first chance seeds, that second number is
    // never drawn, which is what the count of 1 below shows.
    g.random.seed(SeedWhoseDraws(2, [firstSeeds](const Draws& d) {
      return (d[0] < 10) == firstSeeds && d[1] >= 10;
    }));
    const std::mt19937 before = g.random;
    GrowLava(g, r);
    // A seed is no longer Empty: the right-hand lava cell then sees no open neighbour.
    EXPECT_EQ(DrawsBetween(before, g.random), firstSeeds ? 1 : 2);
    EXPECT_EQ(picture(g)[1], firstSeeds ? "=LLL=" : "=L.L=");
    EXPECT_EQ(g.motion.at(3, 1), firstSeeds ? 11 : 0);
  }
}

TEST(Lava, EnclosedCellsAreMarkedForTheAnimation) {
  World g = gameFromPicture({"======", "=L#L.=", "======"});
  Report r;
  // A stale mark on the lava that still has an open side at (4, 1). GrowLava has to take it away
  // as well as mark the walled-in cell, and the outcome is the same whether or not this lava
  // spreads.
  g.motion.set(3, 1, 11);
  GrowLava(g, r);
  EXPECT_EQ(g.motion.at(1, 1), 11);
  EXPECT_EQ(g.motion.at(3, 1), 0);
  EXPECT_EQ(g.cells.at(1, 1), tile::Lava);  // the other lava could still spread
}

TEST(Lava, SeedIsDrawnAsLavaButSpreadsOnlyNextTick) {
  World g = gameFromPicture({"======", "=L...=", "======"});
  Report r;
  g.random.seed(SeedWhoseDraws(1, [](const Draws& d) { return d[0] < 10; }));
  const std::mt19937 before = g.random;
  GrowLava(g, r);
  EXPECT_EQ(picture(g)[1], "=LL..=");
  EXPECT_TRUE(drawn(r).drew(2, 1, il_law, 15));
  EXPECT_EQ(DrawsBetween(before, g.random), 1);  // the new lava made no draw of its own
}

TEST(Lava, FillingTheLastGapTurnsToDiamondsOneTickLater) {
  World g = gameFromPicture({"====", "=L.=", "===="});
  Report r;
  g.random.seed(SeedWhoseDraws(1, [](const Draws& d) { return d[0] < 10; }));
  GrowLava(g, r);
  EXPECT_EQ(picture(g)[1], "=LL=");
  // Without clearing, the report would still hold the squares from the first growth, and the
  // drawing checks would not be about the second call alone.
  r.clear();
  GrowLava(g, r);
  EXPECT_EQ(picture(g)[1], "=**=");
  EXPECT_TRUE(drawn(r).drew(1, 1, il_dia, 15));
  EXPECT_TRUE(drawn(r).drew(2, 1, il_dia, 15));
  EXPECT_EQ(g.motion.at(1, 1), 0);
}

TEST(Lava, EnclosedFromTheStart) {
  struct Case {
    const char* name;
    Rows before, after;
  };
  // In the second case 8 of the 9 interior cells are lava: 5 * 8 = 40 exceeds 3 * 9 = 27, so the
  // stone rule would apply too. Diamonds win when both conditions hold.
  const std::vector<Case> cases = {
      {"a single cell among walls", {"=====", "=#L#=", "=###=", "====="},
       {"=====", "=#*#=", "=###=", "====="}},
      {"enclosed and larger than three fifths: diamonds, not stones",
       {"=====", "=LLL=", "=LLL=", "=LL#=", "====="},
       {"=====", "=***=", "=***=", "=**#=", "====="}},
      {"no lava at all: nothing changes", {"=====", "=.:.=", "=OB.=", "====="},
       {"=====", "=.:.=", "=OB.=", "====="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World g = gameFromPicture(c.before);
    Report r;
    // Lava enclosed for some ticks already carries the mark, so it is set by hand here. The check
    // at the end needs it gone from each diamond, since the mark belongs to lava.
    for (int x = 0; x <= g.maxX; ++x)
      for (int y = 0; y <= g.maxY; ++y)
        if (g.cells.at(x, y) == tile::Lava) g.motion.set(x, y, 11);
    const std::mt19937 before = g.random;
    GrowLava(g, r);
    EXPECT_EQ(picture(g), c.after);
    EXPECT_EQ(DrawsBetween(before, g.random), 0);
    for (int x = 0; x <= g.maxX; ++x)
      for (int y = 0; y <= g.maxY; ++y)
        if (g.cells.at(x, y) == tile::Diamond) {
          EXPECT_EQ(g.motion.at(x, y), 0);
        }
  }
}

TEST(Lava, MoreThanThreeFifthsOfTheInteriorTurnsToStone) {
  // 10 x 10: 64 interior cells; 3 * 64 = 192 against 5 * 38 = 190 and 5 * 39 = 195.
  for (const int lavaCells : {38, 39}) {
    SCOPED_TRACE(std::to_string(lavaCells) + " lava cells");
    Rows maze(10, "==========");
    for (int y = 1; y <= 8; ++y) maze[static_cast<std::size_t>(y)] = "=........=";
    // Fills whole rows from the top: 38 cells are four rows of 8 and 6 of the fifth, 39 add one
    // more there. Open cells remain, so the lava is not enclosed.
    for (int i = 0; i < lavaCells; ++i)
      maze[static_cast<std::size_t>(1 + i / 8)][static_cast<std::size_t>(1 + i % 8)] = 'L';
    World g = gameFromPicture(maze);
    Report r;
    ASSERT_EQ(g.maxX, 9);
    ASSERT_EQ(g.maxY, 9);
    GrowLava(g, r);
    const bool stones = lavaCells == 39;
    int lava = 0, stone = 0;
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) {
        lava += g.cells.at(x, y) == tile::Lava;
        stone += g.cells.at(x, y) == tile::Stone;
      }
    }
    // This step's new lava joins the old: all of it turns, or none.
    EXPECT_EQ(stones ? lava : stone, 0);
    // No seed is chosen, so luck may add lava in this step; the total is therefore only bounded
    // from below.
    EXPECT_GE(stones ? stone : lava, lavaCells);
    EXPECT_EQ(charForCode(g.cells.at(1, 1)), stones ? 'O' : 'L');
    EXPECT_EQ(drawn(r).drew(1, 1, il_inn, inn::Stone), stones);
  }
}

}  // namespace
