// The diamond blast, the fire blast, and the steps that carry primed bombs and hit butterflies
// on to their own explosions.
#include "rules/blasts.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "maze/tiles.h"
#include "rules/impact.h"
#include "support/recording.h"
#include "support/maze_picture.h"

namespace {


struct Picture {
  PictureList list;
  int index;
};

// A 3 x 3 interior that one blast at its centre (2, 2) covers whole.
const std::vector<std::string> kOpenBox = {
    "=====",
    "=...=",
    "=...=",
    "=...=",
    "=====",
};

struct TileCase {
  char tile;
  char afterDiamondBlast;
  std::optional<Picture> diamondDrawing;
  char afterFireBlast;
  std::optional<Picture> fireDrawing;
};

const Picture kDiamondPicture{il_dia, 15};
const Picture kDoorPicture{il_inn, inn::ClosedDoor};
const Picture kHitButterflyPicture{il_inn, inn::HitButterfly};
const Picture kPrimedBombPicture{il_inn, inn::PrimedBomb};

const std::vector<TileCase> kTileCases = {
    {'.', '*', kDiamondPicture, '~', std::nullopt},
    {'#', '*', kDiamondPicture, '~', std::nullopt},
    {':', '*', kDiamondPicture, '~', std::nullopt},
    {'*', '*', kDiamondPicture, '~', std::nullopt},
    {'O', '*', kDiamondPicture, '~', std::nullopt},
    {'M', '*', kDiamondPicture, '~', std::nullopt},
    {'D', '*', kDiamondPicture, '~', std::nullopt},
    {'L', '*', kDiamondPicture, '~', std::nullopt},
    {'~', '*', kDiamondPicture, '~', std::nullopt},
    // Caught a second time, the blast states end quietly: they never set off a blast of their own.
    {'q', '*', kDiamondPicture, '~', std::nullopt},
    {'!', '*', kDiamondPicture, '~', std::nullopt},
    {'b', '*', kDiamondPicture, '~', std::nullopt},
    {'x', '*', kDiamondPicture, '~', std::nullopt},
    {'E', 'E', kDoorPicture, 'E', kDoorPicture},
    {'B', 'b', kHitButterflyPicture, 'b', kHitButterflyPicture},
    {'Q', 'q', kPrimedBombPicture, 'q', kPrimedBombPicture},
    {'P', '~', std::nullopt, '~', std::nullopt},
};

void ExpectDrawing(const RecordingCanvas& canvas, int x, int y, std::optional<Picture> expected) {
  const auto sprites = canvas.at(x, y);
  if (!expected) {
    EXPECT_TRUE(sprites.empty());
    return;
  }
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].list, expected->list);
  EXPECT_EQ(sprites[0].index, expected->index);
}

TEST(Blasts, EachTileKindInTheBlock) {
  for (const TileCase& c : kTileCases) {
    for (const bool diamond : {true, false}) {
      SCOPED_TRACE(std::string("tile '") + c.tile + "', " + (diamond ? "diamond" : "fire") +
                   " blast");
      World g = gameFromPicture(kOpenBox);
      Report r;
      g.cells.set(1, 1, codeForChar(c.tile));
      g.motion.set(1, 1, 4);
      g.stepLeft = true;
      if (diamond)
        DiamondBlast(g, r, 2, 2);
      else
        FireBlast(g, r, 2, 2);

      EXPECT_EQ(charForCode(g.cells.at(1, 1)), diamond ? c.afterDiamondBlast : c.afterFireBlast);
      EXPECT_EQ(g.motion.at(1, 1), 0);
      ExpectDrawing(drawn(r), 1, 1, diamond ? c.diamondDrawing : c.fireDrawing);
      const bool playerCaught = c.tile == 'P';
      EXPECT_EQ(g.playerAlive, !playerCaught);
      EXPECT_EQ(g.busy, playerCaught);
      EXPECT_EQ(g.stepLeft, !playerCaught);
    }
  }
}

TEST(Blasts, ClaimedCellKeepsItsContentInADiamondBlastButBurnsInAFireBlast) {
  for (const bool diamond : {true, false}) {
    SCOPED_TRACE(diamond ? "diamond blast" : "fire blast");
    World g = gameFromPicture({
        "=====",
        "=O..=",
        "=.B.=",
        "=...=",
        "=====",
    });
    g.claims.set(1, 1, 1);  // the stone is the target of a planned move
    g.claims.set(3, 3, 1);  // so is this Empty cell
    g.impact.set(3, 3, 1);
    Report r;
    if (diamond)
      DiamondBlast(g, r, 2, 2);
    else
      FireBlast(g, r, 2, 2);
    const std::vector<std::string> afterDiamondBlast = {
        "=====",
        "=O**=",
        "=***=",
        "=**.=",
        "=====",
    };
    const std::vector<std::string> afterFireBlast = {
        "=====",
        "=~~~=",
        "=~~~=",
        "=~~~=",
        "=====",
    };
    EXPECT_EQ(picture(g), diamond ? afterDiamondBlast : afterFireBlast);
    // Neither blast touches claims or impact flags.
    EXPECT_EQ(g.claims.at(1, 1), 1);
    EXPECT_EQ(g.claims.at(3, 3), 1);
    EXPECT_EQ(g.impact.at(3, 3), 1);
  }
}

TEST(Blasts, FireClearedNextTickTakesItsClaimAndFlagsWithIt) {
  World g = gameFromPicture(kOpenBox);
  Report r;
  g.claims.set(1, 1, 1);
  FireBlast(g, r, 2, 2);
  g.motion.set(1, 1, 3);
  g.impact.set(1, 1, 1);
  r.clear();
  AdvanceBlasts(g, r);
  EXPECT_EQ(picture(g), kOpenBox);
  EXPECT_EQ(g.claims.at(1, 1), 0);
  EXPECT_EQ(g.motion.at(1, 1), 0);
  EXPECT_EQ(g.impact.at(1, 1), 0);
  ExpectDrawing(drawn(r), 1, 1, Picture{il_inn, inn::Empty});
}

TEST(Blasts, FireBlastCentredOnItsSourceLeavesFireThere) {
  for (const char source : {'Q', 'B'}) {
    SCOPED_TRACE(std::string("source '") + source + "'");
    World g = gameFromPicture(kOpenBox);
    g.cells.set(2, 2, codeForChar(source));
    g.cells.set(3, 2, codeForChar(source));  // a neighbour of the same kind is caught as usual
    Report r;
    FireBlast(g, r, 2, 2);
    EXPECT_EQ(g.cells.at(2, 2), tile::Fire);
    EXPECT_EQ(g.cells.at(3, 2), source == 'Q' ? tile::PrimedBomb : tile::HitButterfly);
  }
}

TEST(Blasts, DiamondBlastCentredOnAButterflyLeavesADiamondThere) {
  World g = gameFromPicture(kOpenBox);
  g.cells.set(2, 2, tile::Butterfly);
  Report r;
  DiamondBlast(g, r, 2, 2);
  EXPECT_EQ(g.cells.at(2, 2), tile::Diamond);
}

TEST(Blasts, BlockIsCutToTheInterior) {
  // Bombs on the frame would be primed if the blast reached them.
  const std::vector<std::string> maze = {
      "=QQQQQ=",
      "Q.....Q",
      "Q.....Q",
      "Q.....Q",
      "=QQQQQ=",
  };
  struct Case {
    int x, y;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {1, 1, {"=QQQQQ=", "Q~~...Q", "Q~~...Q", "Q.....Q", "=QQQQQ="}},
      {5, 3, {"=QQQQQ=", "Q.....Q", "Q...~~Q", "Q...~~Q", "=QQQQQ="}},
      {3, 3, {"=QQQQQ=", "Q.....Q", "Q.~~~.Q", "Q.~~~.Q", "=QQQQQ="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("centre (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    World g = gameFromPicture(maze);
    Report r;
    FireBlast(g, r, c.x, c.y);
    EXPECT_EQ(picture(g), c.after);
  }
}

TEST(Blasts, AdvanceStepsArmPrimedBombsAndHitButterflies) {
  World g = gameFromPicture({
      "======",
      "=q~b.=",
      "======",
  });
  Report r;
  AdvanceBlasts(g, r);
  AdvanceHitButterflies(g);
  EXPECT_EQ(picture(g)[1], "=!.x.=");
  EXPECT_EQ(g.impact.at(1, 1), 1);
  EXPECT_EQ(g.impact.at(3, 1), 1);
  // Only the cleared fire is drawn; the armed states have no picture of their own.
  ASSERT_EQ(drawn(r).sprites.size(), 1u);
  ExpectDrawing(drawn(r), 2, 1, Picture{il_inn, inn::Empty});
}

TEST(Blasts, ChainRunsOneLinkPerTick) {
  World g = gameFromPicture({
      "========",
      "=qQBQ..=",
      "========",
  });
  Report r;
  const std::vector<std::string> rowAfterTick = {
      "=~qBQ..=",  // the first bomb goes off; its neighbour is primed
      "=~~bQ..=",  // the second goes off and hits the butterfly
      "=.~~q..=",  // the butterfly bursts into fire and primes the last bomb
      "=..~~~.=",
      "=......=",
  };
  for (std::size_t tick = 0; tick < rowAfterTick.size(); ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick + 1));
    r.clear();
    AdvanceBlasts(g, r);
    AdvanceHitButterflies(g);
    ImpactPass(g, r);
    EXPECT_EQ(picture(g)[1], rowAfterTick[tick]);
    if (tick == 0) ExpectDrawing(drawn(r), 2, 1, kPrimedBombPicture);
  }
}

}  // namespace
