// Falling stones, diamonds and bombs: planning, moving, rolling, the Magic wall.
// The rules are run directly, without the other rules of a tick, which are tested on their own.
#include "rules/falling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "maze/tiles.h"
#include "rules/creatures.h"
#include "rules/scan.h"
#include "support/recording.h"
#include "support/maze_picture.h"
#include "support/world_tick.h"

namespace {

// Reads column x from top to bottom with both border rows, so the character at index y is row y
// and the string has maxY + 1 characters.
std::string column(const World& g, int x) {
  std::string s;
  for (int y = 0; y <= g.maxY; ++y) s += charForCode(g.cells.at(x, y));
  return s;
}

// A stone at (2, 2) on a stone at (2, 3) that rests on a wall; both sides open.
const std::vector<std::string> kOnSupport = {
    "=====",
    "=...=",
    "=.O.=",
    "=.O.=",
    "=###=",
    "=====",
};

// The walls on both sides rule out rolling, so only falls shape the column. A stone can be planned
// only once the cell below it is empty, which delays each stone behind the one under it and opens
// the gaps.
TEST(Falling, AStoneColumnFallsWithOneCellGaps) {
  World g = gameFromPicture({
      "=====",
      "=#O#=",
      "=#O#=",
      "=#O#=",
      "=#.#=",
      "=#.#=",
      "=#.#=",
      "=#.#=",
      "=#.#=",
      "=====",
  });
  // One string per tick, top of the maze at the left. A tick moves first and plans afterwards, so
  // the first picture still shows the starting position. The last two are equal because the stones
  // have come to rest in rows 6 to 8.
  const std::vector<std::string> expected = {
      "=OOO.....=",  // planned: only the lowest stone can fall
      "=OO.O....=",  // the middle one follows a tick later, the top one still waits
      "=O.O.O...=",
      "=.O.O.O..=",
      "=..O.O.O.=",
      "=...O.O.O=",  // the last interior row is reached
      "=....O.OO=",
      "=.....OOO=",
      "=.....OOO=",
  };
  for (std::size_t tick = 0; tick < expected.size(); ++tick) {
    worldTick(g);
    EXPECT_EQ(column(g, 2), expected[tick]) << "after tick " << tick + 1;
  }
  // The last tick found no move to plan, so busy stays clear.
  EXPECT_FALSE(g.busy);
}

// Calls the planning step alone, so the plan can be read before a move uses it up.
TEST(Falling, TheSecondStoneOfAColumnIsNotPlannedWhileTheLowerOneFalls) {
  World g = gameFromPicture({
      "=====",
      "=.O.=",
      "=.O.=",
      "=...=",
      "=...=",
      "=====",
  });
  PlanStones(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Down);
  // The upper stone neither falls (its cell below is full) nor rolls (its support is planned).
  EXPECT_EQ(g.motion.at(2, 1), 0);
  // A planned roll would have reserved one of these side cells; both free shows that the upper
  // stone made no plan at all.
  EXPECT_EQ(g.claims.at(1, 1), 0);
  EXPECT_EQ(g.claims.at(3, 1), 0);
}

// Each case starts from kOnSupport and changes at most one cell and the motion of the support at
// (2, 3). An x of 0 can stand for "none" because column 0 is border.
struct RollCase {
  const char* what;
  int x, y;            // a cell to change, (0, 0) for none
  std::uint8_t code;   // its new code
  // In these cases 1, 3 and 4 are planned moves right, left and down, and each stops the roll. 11
  // marks an enclosed diamond, which has no move planned and so still supports one.
  std::uint8_t supportMotion;
  bool right, left;
};

// gtest finds this through the argument's namespace and prints the case's text instead of the raw
// bytes of the struct, so it must stay in the same namespace as RollCase.
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.what; }

class RollTest : public ::testing::TestWithParam<RollCase> {};

// Asks for both sides of the stone at (2, 2) without planning. A roll to the right needs (3, 2)
// and (3, 3) empty and no stone or diamond at (3, 1); the left side mirrors this.
TEST_P(RollTest, RollsOnlyOffARestingStoneOrDiamondWithTheSideFree) {
  const RollCase& c = GetParam();
  World g = gameFromPicture(kOnSupport);
  if (c.x != 0) g.cells.set(c.x, c.y, c.code);
  g.motion.set(2, 3, c.supportMotion);
  EXPECT_EQ(CanRollRight(g, 2, 2), c.right) << c.what;
  EXPECT_EQ(CanRollLeft(g, 2, 2), c.left) << c.what;
}

// The cases change one condition at a time: first the support and its motion, then the cell above
// a side cell, then the side cell and the one below it. A wall or bomb above does not block the
// roll, while a stone or diamond does.
INSTANTIATE_TEST_SUITE_P(
    Falling, RollTest,
    ::testing::Values(
        RollCase{"stone on a resting stone", 0, 0, 0, 0, true, true},
        RollCase{"on a diamond", 2, 3, tile::Diamond, 0, true, true},
        RollCase{"on an enclosed diamond", 2, 3, tile::Diamond, 11, true, true},
        RollCase{"on a stone planned to fall", 0, 0, 0, 4, false, false},
        RollCase{"on a stone planned to roll right", 0, 0, 0, 1, false, false},
        RollCase{"on a stone planned to roll left", 0, 0, 0, 3, false, false},
        RollCase{"on a wall", 2, 3, tile::Wall, 0, false, false},
        RollCase{"on grass", 2, 3, tile::Grass, 0, false, false},
        RollCase{"on the player", 2, 3, tile::Player, 0, false, false},
        RollCase{"on a bomb", 2, 3, tile::Bomb, 0, false, false},
        RollCase{"on a magic wall", 2, 3, tile::MagicWall, 0, false, false},
        RollCase{"on a butterfly", 2, 3, tile::Butterfly, 0, false, false},
        RollCase{"stone above the right side cell", 3, 1, tile::Stone, 0, false, true},
        RollCase{"diamond above the left side cell", 1, 1, tile::Diamond, 0, true, false},
        RollCase{"wall above the right side cell", 3, 1, tile::Wall, 0, true, true},
        RollCase{"bomb above the left side cell", 1, 1, tile::Bomb, 0, true, true},
        RollCase{"right side cell grass", 3, 2, tile::Grass, 0, false, true},
        RollCase{"below the left side cell a stone", 1, 3, tile::Stone, 0, true, false}));

// Both cells a roll to the right depends on are claimed, yet the answer stays true. Claims count
// in the planning step, so a caller of CanRollRight must check them itself.
TEST(Falling, TheRollTestIgnoresClaims) {
  World g = gameFromPicture(kOnSupport);
  g.claims.set(3, 2, 1);
  g.claims.set(3, 3, 1);
  EXPECT_TRUE(CanRollRight(g, 2, 2));
}

// The maze is the same on both sides of column 2, so only the order in which the sides are tried
// can decide the direction.
TEST(Falling, ADiamondRollsRightFirstAndAStoneLeftFirst) {
  World stone = gameFromPicture(kOnSupport);
  PlanStones(stone);
  EXPECT_EQ(stone.motion.at(2, 2), dir::Left);
  EXPECT_EQ(stone.claims.at(1, 2), 1);
  // Only the chosen side is reserved; the other stays free for another piece.
  EXPECT_EQ(stone.claims.at(3, 2), 0);
  EXPECT_TRUE(stone.busy);

  World diamond = gameFromPicture(kOnSupport);
  diamond.cells.set(2, 2, tile::Diamond);
  PlanDiamonds(diamond);
  EXPECT_EQ(diamond.motion.at(2, 2), dir::Right);
  EXPECT_EQ(diamond.claims.at(3, 2), 1);
  EXPECT_EQ(diamond.claims.at(1, 2), 0);
  EXPECT_TRUE(diamond.busy);
}

// The claim is on the side a stone tries first. The left cell is still empty, so the claim alone
// turns the stone to the right.
TEST(Falling, AClaimedSideSendsTheRollToTheOtherSide) {
  World g = gameFromPicture(kOnSupport);
  g.claims.set(1, 2, 1);
  PlanStones(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Right);
  EXPECT_EQ(g.claims.at(3, 2), 1);
}

TEST(Falling, AClaimedCellBelowIsNotFallenInto) {
  World g = gameFromPicture({
      "=====",
      "=#O#=",
      "=#.#=",
      "=#.#=",
      "=====",
  });
  g.claims.set(2, 2, 1);  // e.g. the landing cell of the player's waiting push
  PlanStones(g);
  // The wall below the claimed cell plays no part: the stone has an empty cell under it, so there
  // is nothing to roll off, and it waits.
  EXPECT_EQ(g.motion.at(2, 1), 0);
  EXPECT_FALSE(g.busy);
}

// The cells beside the stone and beside its support are open, so the wall under it is the only
// thing that prevents a roll.
TEST(Falling, AStoneOnAWallNeverRolls) {
  World g = gameFromPicture({
      "=====",
      "=...=",
      "=.O.=",
      "=.#.=",
      "=...=",
      "=====",
  });
  worldTick(g);
  EXPECT_EQ(g.motion.at(2, 2), 0);
  EXPECT_FALSE(g.busy);
}

TEST(Falling, ARolledStoneMovesSidewaysWithoutAnImpactAndFallsOnNextTick) {
  World g = gameFromPicture(kOnSupport);
  worldTick(g);  // planned to roll left
  worldTick(g);  // rolled, then planned to fall
  EXPECT_EQ(picture(g), (std::vector<std::string>{
                            "=====",
                            "=...=",
                            "=O..=",
                            "=.O.=",
                            "=###=",
                            "=====",
                        }));
  // An impact flag here would make the impact pass treat the roll as a landing.
  EXPECT_EQ(g.impact.at(1, 2), 0);
  // The cell left behind must hold neither a claim nor a plan, or the next piece to enter it would
  // inherit them.
  EXPECT_EQ(g.claims.at(2, 2), 0);
  EXPECT_EQ(g.motion.at(2, 2), 0);
  EXPECT_EQ(g.motion.at(1, 2), dir::Down);
  worldTick(g);
  EXPECT_EQ(g.cells.at(1, 3), tile::Stone);
  EXPECT_EQ(g.impact.at(1, 3), 1);  // a fall flags the cell it lands in
}

// Walls leave both pieces only the cell (3, 1). The stone stands further left, so the outcome
// comes from planning diamonds before stones, not from the column order.
TEST(Falling, ADiamondBeatsAStoneForTheSameCellWhateverTheColumns) {
  World g = gameFromPicture({
      "=======",
      "=#O.*#=",
      "=#O.O#=",
      "=#####=",
  });
  PlanDiamonds(g);
  PlanStones(g);
  EXPECT_EQ(g.motion.at(4, 1), dir::Left);  // the diamond, blocked on its right
  EXPECT_EQ(g.motion.at(2, 1), 0);           // the stone, blocked on its left, finds it claimed
  EXPECT_EQ(g.claims.at(3, 1), 1);
}

// Here both rivals are handled by the same call, and the left one makes its claim first.
TEST(Falling, TheLeftOfTwoStonesWinsTheCellBetweenThem) {
  World g = gameFromPicture({
      "=======",
      "=#O.O#=",
      "=#O.O#=",
      "=#####=",
  });
  PlanStones(g);
  EXPECT_EQ(g.motion.at(2, 1), dir::Right);
  EXPECT_EQ(g.motion.at(4, 1), 0);
}

// The bomb above the side cell does not block the roll, so diamond and bomb both want (3, 2).
// PlanBombs runs last and finds it claimed.
TEST(Falling, ARollingDiamondBeatsABombFallingIntoTheSameCell) {
  World g = gameFromPicture({
      "=====",
      "=#.Q=",
      "=#*.=",
      "=#O.=",
      "=====",
  });
  PlanDiamonds(g);
  PlanStones(g);
  PlanBombs(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Right);
  EXPECT_EQ(g.motion.at(3, 1), 0);
}

class MagicWallTest : public ::testing::TestWithParam<std::uint8_t> {};
std::string codeName(const ::testing::TestParamInfo<std::uint8_t>& info) {
  return info.param == tile::Diamond ? "Diamond" : "Stone";
}

// Follows the swallowing as far as the move step. The impact pass, tested on its own, then gives
// the changed piece out below the wall.
TEST_P(MagicWallTest, SwallowsAFallingStoneOrDiamond) {
  const std::uint8_t code = GetParam();
  World g = gameFromPicture({
      "=====",
      "=...=",
      "=.M.=",
      "=...=",
      "=====",
  });
  g.cells.set(2, 1, code);
  worldTick(g);
  EXPECT_EQ(g.motion.at(2, 1), dir::Down);
  // The wall's own cell is claimed as the target of the fall, although it is not empty.
  EXPECT_EQ(g.claims.at(2, 2), 1);
  EXPECT_TRUE(g.busy);
  worldTick(g);
  EXPECT_EQ(g.cells.at(2, 1), tile::Empty);
  EXPECT_EQ(g.motion.at(2, 1), 0);
  EXPECT_EQ(g.cells.at(2, 2), tile::MagicWall);
  // The wall stays in its cell and its motion remembers what fell in, 1 for a stone and 2 for a
  // diamond. With the impact flag this is all the impact pass has to go by.
  EXPECT_EQ(g.motion.at(2, 2), code == tile::Diamond ? 2 : 1);
  EXPECT_EQ(g.impact.at(2, 2), 1);
  EXPECT_EQ(g.claims.at(2, 2), 0);
}

INSTANTIATE_TEST_SUITE_P(Falling, MagicWallTest, ::testing::Values(tile::Diamond, tile::Stone),
                         codeName);

// The upper bomb sits on the magic wall; the lower one sits on a resting stone with both sides
// open, where a stone or diamond would roll.
TEST(Falling, ABombNeverEntersAMagicWallNorRolls) {
  World g = gameFromPicture({
      "=====",
      "=.Q.=",
      "=.M.=",
      "=.Q.=",
      "=.O.=",
      "=###=",
      "=====",
  });
  worldTick(g);
  EXPECT_EQ(g.motion.at(2, 1), 0);
  EXPECT_EQ(g.motion.at(2, 3), 0);
  EXPECT_EQ(g.claims.at(2, 2), 0);
  EXPECT_FALSE(g.busy);
}

TEST(Falling, ABombDrawsTheCellItLeavesAndIsFlaggedOnlyWhenItLands) {
  World g = gameFromPicture({
      "=====",
      "=Q.Q=",
      "=...=",
      "=..#=",
      "=...=",
      "=====",
  });
  // One report covers both ticks. It is still empty after the planning tick, so the two sprites
  // come from the move.
  Report r;
  worldTick(g, r);
  EXPECT_TRUE(g.busy);
  EXPECT_TRUE(r.shown.empty());
  worldTick(g, r);
  EXPECT_EQ(g.cells.at(1, 2), tile::Bomb);
  EXPECT_EQ(g.cells.at(3, 2), tile::Bomb);
  EXPECT_EQ(g.impact.at(1, 2), 0);  // Empty two below: still falling
  EXPECT_EQ(g.impact.at(3, 2), 1);  // a wall two below: landed
  // The sprites are at the cells the bombs left: (1, 1) is pixel (32, 32) and (3, 1) is pixel (96,
  // 32).
  EXPECT_EQ(drawn(r).sprites, (std::vector<Sprite>{{il_inn, 32, 32, 8}, {il_inn, 96, 32, 8}}));
}

// The lower bomb goes to row 3 first, which empties row 2 for the upper one. In the other order
// the upper bomb would move into a cell that is still occupied.
TEST(Falling, BombsMoveBottomRowFirst) {
  World g = gameFromPicture({
      "=====",
      "=.Q.=",
      "=.Q.=",
      "=...=",
      "=...=",
      "=====",
  });
  // Both planned, as if the lower one had fallen into place a tick earlier.
  g.motion.set(2, 1, 4);
  g.motion.set(2, 2, 4);
  Report r;
  MoveBombs(g, r);
  EXPECT_EQ(column(g, 2), "=.QQ.=");
  EXPECT_EQ(g.motion.at(2, 2), 0);
  EXPECT_EQ(g.motion.at(2, 3), 0);
}

// The maze has rows 0 to 3, so row 2 is the last interior row. Row 3 is open below it, which shows
// that the row limit holds the pieces, not a floor.
TEST(Falling, TheLastInteriorRowNeverMoves) {
  World g = gameFromPicture({
      "=====",
      "=...=",
      "=*OQ=",
      "=...=",  // a maze may leave its outer ring open
  });
  worldTick(g);
  EXPECT_FALSE(g.busy);
  for (int x = 1; x <= 3; ++x) EXPECT_EQ(g.motion.at(x, 2), 0);
  // Even with a move written in, the move steps do not reach that row.
  for (int x = 1; x <= 3; ++x) g.motion.set(x, 2, 4);
  MoveDiamonds(g);
  MoveStones(g);
  Report r;
  MoveBombs(g, r);
  EXPECT_EQ(picture(g)[2], "=*OQ=");
  EXPECT_EQ(picture(g)[3], "=...=");
}

// The diamond at (3, 3) has diamonds on all four sides, so MoveDiamonds marks it with 11. The one
// at (3, 2) has an empty cell above, so its old mark is removed.
TEST(Falling, ADiamondEnclosedByDiamondsIsMarkedAndCountsAsResting) {
  World g = gameFromPicture({
      "=======",
      "=*....=",
      "=..*..=",
      "=.***.=",
      "=..*..=",
      "=#####=",
      "=======",
  });
  g.motion.set(1, 1, 11);  // outermost interior row and column: not examined
  g.motion.set(3, 2, 11);  // no longer enclosed
  MoveDiamonds(g);
  EXPECT_EQ(g.motion.at(3, 3), 11);
  EXPECT_EQ(g.motion.at(3, 2), 0);
  EXPECT_EQ(g.motion.at(2, 3), 0);
  EXPECT_EQ(g.motion.at(1, 1), 11);
}

TEST(Falling, AFallingDiamondSetsImpactOnItsTarget) {
  World g = gameFromPicture({
      "=====",
      "=.*.=",
      "=...=",
      "=...=",
      "=====",
  });
  worldTick(g);
  worldTick(g);
  EXPECT_EQ(g.cells.at(2, 2), tile::Diamond);
  // Unlike a bomb, a diamond flags each cell it falls into, even with empty space still below it.
  EXPECT_EQ(g.impact.at(2, 2), 1);
  EXPECT_EQ(g.claims.at(2, 2), 0);
  EXPECT_EQ(g.motion.at(2, 2), 4);  // planned on, into the last interior row
  EXPECT_EQ(g.claims.at(2, 3), 1);
}

// Stone and bomb both rest on walls, so three planning calls leave busy clear. Emptying (2, 2)
// lets the stone fall, and one more call sets it.
TEST(Falling, BusyIsSetOnlyWhenAMoveIsPlanned) {
  World g = gameFromPicture({
      "=====",
      "=.O.=",
      "=.#.=",
      "=.Q.=",
      "=.#.=",
      "=====",
  });
  PlanDiamonds(g);
  PlanStones(g);
  PlanBombs(g);
  EXPECT_FALSE(g.busy);
  g.cells.set(2, 2, tile::Empty);
  PlanStones(g);
  EXPECT_TRUE(g.busy);
}

}  // namespace
