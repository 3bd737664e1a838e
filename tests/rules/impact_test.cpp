// The impact and contact pass: landings, the magic wall's output, and creatures touching the
// player or lava.
#include "rules/impact.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "maze/tiles.h"
#include "support/recording.h"
#include "support/maze_picture.h"

namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<std::pair<int, int>>;


// Covers the border cells too, so a flag left anywhere in the maze is found.
bool NoImpactFlags(const World& g) {
  for (int x = 0; x <= g.maxX; ++x)
    for (int y = 0; y <= g.maxY; ++y)
      if (g.impact.at(x, y) != 0) return false;
  return true;
}

// One run of the pass on a maze whose flags are set by hand, in place of the move steps that would
// set them.
struct LandingCase {
  const char* name;
  Rows before;
  Cells flagged;  // cells whose impact flag the move steps have set
  Rows after;
  bool playerAliveAfter;
};

// A blast covers three by three cells and leaves the border standing. Its centre depends on what
// landed: a stone flagged at (2, 1) that hits something at (2, 2) blasts around (2, 2), while a
// bomb flagged at (2, 2) blasts around its own cell. In the cases with two detonating bombs the
// lower or right one goes first and burns the other before its turn, so the row above or the
// column to the left stays untouched.
const std::vector<LandingCase> kLandingCases = {
    {"stone falls onto the player: fire centred on the player, the stone burns too",
     {"=====", "=.O.=", "=.P.=", "=...=", "====="},
     {{2, 1}},
     {"=====", "=~~~=", "=~~~=", "=~~~=", "====="},
     false},
    {"stone resting on the player without having fallen does nothing",
     {"=====", "=.O.=", "=.P.=", "=...=", "====="},
     {},
     {"=====", "=.O.=", "=.P.=", "=...=", "====="},
     true},
    {"stone falls onto a devil",
     {"=====", "=.O.=", "=.D.=", "=...=", "====="},
     {{2, 1}},
     {"=====", "=~~~=", "=~~~=", "=~~~=", "====="},
     true},
    {"stone falls onto a bomb: the bomb's cell burns, it is not primed",
     {"=====", "=.O.=", "=.Q.=", "=...=", "====="},
     {{2, 1}},
     {"=====", "=~~~=", "=~~~=", "=~~~=", "====="},
     true},
    {"diamond falls onto a butterfly: diamonds, the falling diamond among them",
     {"=====", "=.*.=", "=.B.=", "=...=", "====="},
     {{2, 1}},
     {"=====", "=***=", "=***=", "=***=", "====="},
     true},
    {"stone falls onto a butterfly",
     {"=====", "=.O.=", "=.B.=", "=...=", "====="},
     {{2, 1}},
     {"=====", "=***=", "=***=", "=***=", "====="},
     true},
    {"stone falls onto grass",
     {"=====", "=.O.=", "=.:.=", "=...=", "====="},
     {{2, 1}},
     {"=====", "=.O.=", "=.:.=", "=...=", "====="},
     true},
    {"bomb lands on grass and explodes where it stands",
     {"=====", "=...=", "=.Q.=", "=.:.=", "====="},
     {{2, 2}},
     {"=====", "=~~~=", "=~~~=", "=~~~=", "====="},
     true},
    {"bomb lands on the player",
     {"=====", "=...=", "=.Q.=", "=.P.=", "====="},
     {{2, 2}},
     {"=====", "=~~~=", "=~~~=", "=~~~=", "====="},
     false},
    {"bomb whose landing cell has emptied since does not explode",
     {"=====", "=...=", "=.Q.=", "=...=", "====="},
     {{2, 2}},
     {"=====", "=...=", "=.Q.=", "=...=", "====="},
     true},
    {"bursting butterfly bursts into fire",
     {"=====", "=...=", "=.x.=", "=...=", "====="},
     {{2, 2}},
     {"=====", "=~~~=", "=~~~=", "=~~~=", "====="},
     true},
    {"detonating bomb",
     {"=====", "=...=", "=.!.=", "=...=", "====="},
     {{2, 2}},
     {"=====", "=~~~=", "=~~~=", "=~~~=", "====="},
     true},
    {"detonating bomb without its flag waits",
     {"=====", "=...=", "=.!.=", "=...=", "====="},
     {},
     {"=====", "=...=", "=.!.=", "=...=", "====="},
     true},
    {"two detonating bombs one above the other: the lower one's blast overruns the upper one",
     {"=====", "=...=", "=.!.=", "=.!.=", "=...=", "=====",},
     {{2, 2}, {2, 3}},
     {"=====", "=...=", "=~~~=", "=~~~=", "=~~~=", "====="},
     true},
    {"two detonating bombs side by side: the right one's blast overruns the left one",
     {"======", "=....=", "=.!!.=", "=....=", "======"},
     {{2, 2}, {3, 2}},
     {"======", "=.~~~=", "=.~~~=", "=.~~~=", "======"},
     true},
    {"flags on cells with nothing to do are simply cleared",
     {"=====", "=:#.=", "=.M.=", "=...=", "====="},
     {{1, 1}, {2, 1}, {3, 1}, {2, 2}},
     {"=====", "=:#.=", "=.M.=", "=...=", "====="},
     true},
};

TEST(ImpactPass, Landings) {
  for (const LandingCase& c : kLandingCases) {
    SCOPED_TRACE(c.name);
    World g = gameFromPicture(c.before);
    // The flag belongs to the cell of the piece that moved, not to the cell it hits. Without it a
    // piece counts as resting, as the second case shows.
    for (const auto& [x, y] : c.flagged) g.impact.set(x, y, 1);
    Report r;
    ImpactPass(g, r);
    EXPECT_EQ(picture(g), c.after);
    EXPECT_EQ(g.playerAlive, c.playerAliveAfter);
    // Flags last for one pass and must go even where nothing happened; one left over would count
    // as a new landing in the next pass.
    EXPECT_TRUE(NoImpactFlags(g));
  }
}

// The wall at (2, 1) changes what it swallowed: motion 1, a stone, comes out as a diamond at (2,
// 2), and motion 2 comes out as a stone. If (2, 2) is occupied, the piece is lost.
TEST(ImpactPass, MagicWallGivesOutWhatFellInChanged) {
  struct Case {
    int swallowed;  // the wall's motion: 1 a stone fell in, 2 a diamond
    char below;
    char belowAfter;
  };
  const std::vector<Case> cases = {
      {1, '.', '*'},
      {2, '.', 'O'},
      {1, ':', ':'},  // no room below: the stone is lost
      {2, 'O', 'O'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("motion " + std::to_string(c.swallowed) + ", below '" + c.below + "'");
    World g = gameFromPicture({
        "=====",
        "=.M.=",
        "=...=",
        "=...=",
        "=====",
    });
    g.cells.set(2, 2, codeForChar(c.below));
    // Motion and flag together are the state the move steps leave after a piece has fallen into
    // the wall; the flag alone gives nothing out.
    g.motion.set(2, 1, static_cast<std::uint8_t>(c.swallowed));
    g.impact.set(2, 1, 1);
    g.claims.set(2, 2, 1);
    Report r;
    ImpactPass(g, r);
    EXPECT_EQ(charForCode(g.cells.at(2, 2)), c.belowAfter);
    EXPECT_EQ(g.cells.at(2, 1), tile::MagicWall);
    // Reset even when the piece found no room, so that it cannot come out in a later pass.
    EXPECT_EQ(g.motion.at(2, 1), 0);
    // The wall is drawn in all four cases, also when nothing comes out.
    EXPECT_TRUE(drawn(r).drew(2, 1, il_inn, inn::MagicWall));
    EXPECT_EQ(g.claims.at(2, 2), 1);  // what comes out keeps the cell's claim
    // A new sprite below is expected only where the cell was empty; in the blocked cases its
    // content has not changed.
    if (c.below == '.') {
      EXPECT_TRUE(c.belowAfter == '*' ? drawn(r).drew(2, 2, il_dia, 15)
                                      : drawn(r).drew(2, 2, il_inn, inn::Stone));
    }
  }
}

// The flag is set but the motion is 0, so there is nothing to give out, and the wall is not
// redrawn either.
TEST(ImpactPass, MagicWallWithNothingInsideStaysQuiet) {
  World g = gameFromPicture({
      "=====",
      "=.M.=",
      "=...=",
      "=====",
  });
  g.impact.set(2, 1, 1);
  Report r;
  ImpactPass(g, r);
  EXPECT_EQ(picture(g)[2], "=...=");
  EXPECT_TRUE(r.shown.empty());
}

// A creature at (3, 3) of a 7 x 7 maze and something else at an offset from it.
TEST(ImpactPass, CreatureContacts) {
  struct Case {
    char creature;
    char other;
    int dx, dy;
    char creatureAfter;  // '?' : unchanged
    char otherAfter;
  };
  // Contact counts only between cells that share a side, so the diagonal offsets leave both as
  // they were. A butterfly reacts to the player and to lava, a devil only to the player, and the
  // two ignore each other. Next to the player a butterfly's own cell becomes a diamond while the
  // player's cell becomes fire.
  const std::vector<Case> cases = {
      {'B', 'P', 1, 0, '*', '~'},  {'B', 'P', 0, 1, '*', '~'},  {'B', 'P', -1, 0, '*', '~'},
      {'B', 'P', 0, -1, '*', '~'}, {'B', 'P', 1, 1, 'B', 'P'},  {'B', 'P', -1, -1, 'B', 'P'},
      {'B', 'L', 1, 0, '*', '*'},  {'B', 'L', 0, -1, '*', '*'}, {'B', 'L', -1, 1, 'B', 'L'},
      {'D', 'P', 1, 0, '~', '~'},  {'D', 'P', 0, 1, '~', '~'},  {'D', 'P', -1, 0, '~', '~'},
      {'D', 'P', 0, -1, '~', '~'}, {'D', 'P', 1, -1, 'D', 'P'}, {'D', 'L', 1, 0, 'D', 'L'},
      {'B', 'D', 1, 0, 'B', 'D'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.creature) + " with " + c.other + " at (" +
                 std::to_string(c.dx) + ", " + std::to_string(c.dy) + ")");
    World g = gameFromPicture({
        "=======",
        "=.....=",
        "=.....=",
        "=.....=",
        "=.....=",
        "=.....=",
        "=======",
    });
    g.cells.set(3, 3, codeForChar(c.creature));
    // The offset is added to (3, 3): {'B', 'P', 0, -1} puts the player at (3, 2), above the
    // butterfly. Offsets of at most 1 keep a blast around either cell inside the interior, columns
    // and rows 1 to 5.
    g.cells.set(3 + c.dx, 3 + c.dy, codeForChar(c.other));
    Report r;
    ImpactPass(g, r);
    EXPECT_EQ(charForCode(g.cells.at(3, 3)), c.creatureAfter);
    EXPECT_EQ(charForCode(g.cells.at(3 + c.dx, 3 + c.dy)), c.otherAfter);
    // In these cases '~' is expected only where the other piece is the player, so it doubles as
    // the sign that the player has died.
    EXPECT_EQ(g.playerAlive, c.otherAfter != '~');
  }
}

TEST(ImpactPass, ButterflyBesidePlayerAndLavaIsTestedForBoth) {
  // The first blast keeps the claimed lava, so the lava test still finds it and blasts again:
  // the second blast turns the butterfly hit by the first, and the player's fire, into diamonds.
  World g = gameFromPicture({
      "=====",
      "=...=",
      "=PBL=",
      "=B..=",
      "=====",
  });
  g.claims.set(3, 2, 1);
  Report r;
  ImpactPass(g, r);
  // The player's cell (1, 2) tells the two blasts apart: one blast would leave fire there, as in
  // CreatureContacts, and the second makes it a diamond.
  EXPECT_EQ(picture(g), (Rows{
                            "=====",
                            "=***=",
                            "=**L=",
                            "=***=",
                            "=====",
                        }));
}

TEST(ImpactPass, ContactsSeeTheMazeAsTheLandingsLeftIt) {
  // The stone lands on the bomb; its fire burns the player before the devil beside the player
  // is looked at, so the devil stays.
  World g = gameFromPicture({
      "======",
      "=O...=",
      "=QPD.=",
      "=....=",
      "======",
  });
  // The flag on the stone at (1, 1) sets off the bomb below it, so the blast is centred on (1, 2).
  g.impact.set(1, 1, 1);
  Report r;
  ImpactPass(g, r);
  // That blast reaches columns 1 and 2 only. Fire in column 3 would mean that the devil had still
  // met the player.
  EXPECT_EQ(picture(g), (Rows{
                            "======",
                            "=~~..=",
                            "=~~D.=",
                            "=~~..=",
                            "======",
                        }));
}

}  // namespace
