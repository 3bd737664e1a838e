// Butterflies and devils: wall following on opposite hands, turning back, waiting below
// a falling object, the fourth-try standstill. The rules are run directly, without the other
// rules of a tick.
#include "rules/creatures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "maze/tiles.h"
#include "rules/falling.h"
#include "rules/scan.h"
#include "support/maze_picture.h"
#include "support/world_tick.h"

namespace {

using Cell = std::pair<int, int>;

Cell find(const World& g, std::uint8_t code) {
  for (int y = 0; y <= g.maxY; ++y)
    for (int x = 0; x <= g.maxX; ++x)
      if (g.cells.at(x, y) == code) return {x, y};
  return {-1, -1};
}

// Where the creature stands after each of `ticks` ticks.
std::vector<Cell> walk(World& g, std::uint8_t code, int ticks) {
  std::vector<Cell> cells;
  for (int i = 0; i < ticks; ++i) {
    worldTick(g);
    cells.push_back(find(g, code));
  }
  return cells;
}

TEST(Creatures, AFreshButterflyHeadsRightAlongAWallAboveAndTurnsUpWithoutOne) {
  World g = gameFromPicture({
      "======",
      "=####=",
      "=.B..=",
      "=....=",
      "======",
  });
  PlanButterflies(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Right);
  EXPECT_EQ(g.claims.at(3, 2), 1);

  g = gameFromPicture({
      "======",
      "=....=",
      "=.B..=",
      "=....=",
      "======",
  });
  PlanButterflies(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Up);
  EXPECT_EQ(g.claims.at(2, 1), 1);
  EXPECT_EQ(g.claims.at(3, 2), 0);
}

TEST(Creatures, AFreshDevilHeadsRightAlongAWallBelowAndTurnsDownWithoutOne) {
  World g = gameFromPicture({
      "======",
      "=....=",
      "=.D..=",
      "=####=",
      "======",
  });
  PlanDevils(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Right);
  EXPECT_EQ(g.claims.at(3, 2), 1);

  g = gameFromPicture({
      "======",
      "=....=",
      "=.D..=",
      "=....=",
      "======",
  });
  PlanDevils(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Down);
  EXPECT_EQ(g.claims.at(2, 3), 1);
}

const std::vector<std::string> kRoom = {
    "====",
    "=..=",
    "=..=",
    "====",
};

TEST(Creatures, AButterflyFollowsTheWallsOfATwoByTwoRoomClockwise) {
  World g = gameFromPicture(kRoom);
  g.cells.set(1, 1, tile::Butterfly);
  // The first tick only plans; then right, down, left, up along the walls on its left.
  EXPECT_EQ(walk(g, tile::Butterfly, 9), (std::vector<Cell>{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1},
                                                             {2, 1}, {2, 2}, {1, 2}, {1, 1}}));
  EXPECT_FALSE(g.busy);  // creatures never make the world busy
}

TEST(Creatures, ADevilFollowsTheWallsOfATwoByTwoRoomAnticlockwise) {
  World g = gameFromPicture(kRoom);
  g.cells.set(1, 1, tile::Devil);
  EXPECT_EQ(walk(g, tile::Devil, 9), (std::vector<Cell>{{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1},
                                                         {1, 2}, {2, 2}, {2, 1}, {1, 1}}));
  EXPECT_FALSE(g.busy);
}

const std::vector<std::string> kOpen = {
    "=======",
    "=.....=",
    "=.....=",
    "=.....=",
    "=.....=",
    "=.....=",
    "=======",
};

TEST(Creatures, InTheOpenAButterflyCirclesAnticlockwiseAndADevilClockwise) {
  World g = gameFromPicture(kOpen);
  g.cells.set(3, 3, tile::Butterfly);
  // Up, left, down, right.
  EXPECT_EQ(walk(g, tile::Butterfly, 5),
            (std::vector<Cell>{{3, 3}, {3, 2}, {2, 2}, {2, 3}, {3, 3}}));

  g = gameFromPicture(kOpen);
  g.cells.set(3, 3, tile::Devil);
  // Down, left, up, right.
  EXPECT_EQ(walk(g, tile::Devil, 5), (std::vector<Cell>{{3, 3}, {3, 4}, {2, 4}, {2, 3}, {3, 3}}));
}

struct DeadEnd {
  std::uint8_t creature;
  std::uint8_t blocker;  // what closes the end ahead of it
};

void PrintTo(const DeadEnd& c, std::ostream* os) {
  *os << tile::name(c.creature) << " before " << tile::name(c.blocker);
}

class DeadEndTest : public ::testing::TestWithParam<DeadEnd> {};

TEST_P(DeadEndTest, TurnsBackAtOnceAndLeaves) {
  const DeadEnd& c = GetParam();
  World g = gameFromPicture({
      "======",
      "=####=",
      "=#...=",
      "=####=",
      "======",
  });
  g.cells.set(1, 2, c.blocker);
  g.cells.set(2, 2, c.creature);
  g.motion.set(2, 2, 10 + dir::Left);  // heading left, not moving
  worldTick(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Right);
  EXPECT_EQ(g.claims.at(3, 2), 1);
  worldTick(g);
  EXPECT_EQ(g.cells.at(3, 2), c.creature);
  EXPECT_EQ(g.cells.at(1, 2), c.blocker);
}

INSTANTIATE_TEST_SUITE_P(
    Creatures, DeadEndTest,
    ::testing::Values(DeadEnd{tile::Butterfly, tile::Wall}, DeadEnd{tile::Devil, tile::Wall},
                      DeadEnd{tile::Butterfly, tile::Grass}, DeadEnd{tile::Devil, tile::Diamond},
                      DeadEnd{tile::Butterfly, tile::Lava}, DeadEnd{tile::Devil, tile::ExitDoor}));

struct Waiting {
  std::uint8_t creature;
  std::uint8_t falling;
};

void PrintTo(const Waiting& c, std::ostream* os) {
  *os << tile::name(c.creature) << " below " << tile::name(c.falling);
}

class WaitingTest : public ::testing::TestWithParam<Waiting> {};

TEST_P(WaitingTest, ACreatureHeadingUpWaitsBelowAFallingObject) {
  const Waiting& c = GetParam();
  World g = gameFromPicture({
      "=====",
      "=#.#=",
      "=#.#=",
      "=#.#=",
      "=###=",
      "=====",
  });
  g.cells.set(2, 1, c.falling);
  g.cells.set(2, 3, c.creature);
  g.motion.set(2, 3, 10 + dir::Up);
  worldTick(g);
  EXPECT_EQ(g.motion.at(2, 1), dir::Down);
  EXPECT_EQ(g.motion.at(2, 3), 12);
  // Only the falling object's claim; the creature claims nothing.
  for (int y = 1; y <= 3; ++y) EXPECT_EQ(g.claims.at(2, y), y == 2 ? 1 : 0) << y;
  worldTick(g);
  // The object lands on the creature (the impact pass, not run here, blasts it).
  EXPECT_EQ(g.cells.at(2, 2), c.falling);
  EXPECT_EQ(g.impact.at(2, 2), 1);
  EXPECT_EQ(g.cells.at(2, 3), c.creature);
}

INSTANTIATE_TEST_SUITE_P(Creatures, WaitingTest,
                         ::testing::Values(Waiting{tile::Butterfly, tile::Stone},
                                           Waiting{tile::Butterfly, tile::Diamond},
                                           Waiting{tile::Devil, tile::Stone},
                                           Waiting{tile::Devil, tile::Diamond}));

TEST(Creatures, TheStraightTestWaitsOnlyGoingUpUnderAStoneOrDiamond) {
  World g = gameFromPicture({
      "=======",
      "=.O.#.=",
      "=.....=",
      "=.B.B.=",
      "=.....=",
      "=======",
  });
  g.claims.set(2, 2, 1);
  g.claims.set(4, 2, 1);
  EXPECT_EQ(ButterflyCanGoStraight(g, 2, 3, dir::Up), Straight::Wait);
  EXPECT_EQ(g.motion.at(2, 3), 12);
  EXPECT_EQ(ButterflyCanGoStraight(g, 4, 3, dir::Up), Straight::No);  // a wall above the claim
  EXPECT_EQ(g.motion.at(4, 3), 0);
  // Sideways or down, a claimed cell ahead is simply taken.
  g.claims.set(3, 3, 1);
  EXPECT_EQ(DevilCanGoStraight(g, 2, 3, dir::Right), Straight::No);
  EXPECT_EQ(g.motion.at(2, 3), 12);
}

TEST(Creatures, TheStraightTestNeedsAnObstacleOnTheCreaturesHand) {
  World g = gameFromPicture({
      "=====",
      "=...=",
      "=.B.=",
      "=:..=",
      "=====",
  });
  // Up is open, its left side (x - 1) is Empty: no obstacle for a butterfly.
  EXPECT_EQ(ButterflyCanGoStraight(g, 2, 2, dir::Up), Straight::No);
  // Up with the right side Empty, and a claimed Empty cell still counts as open.
  g.claims.set(3, 2, 1);
  EXPECT_EQ(DevilCanGoStraight(g, 2, 2, dir::Up), Straight::No);
  // Grass below-left is not beside the creature; grass beside it is an obstacle.
  EXPECT_EQ(ButterflyCanGoStraight(g, 2, 2, dir::Left), Straight::No);
  g.cells.set(2, 3, tile::Grass);
  EXPECT_EQ(ButterflyCanGoStraight(g, 2, 2, dir::Left), Straight::Go);
  EXPECT_EQ(DevilCanGoStraight(g, 2, 2, dir::Right), Straight::No);  // (3, 2) is claimed
  EXPECT_EQ(g.motion.at(2, 2), 0);
}

TEST(Creatures, CellFreeTowardNeedsAnEmptyUnclaimedNeighbour) {
  World g = gameFromPicture({
      "=====",
      "=.:.=",
      "=.B.=",
      "=...=",
      "=====",
  });
  g.claims.set(1, 2, 1);
  EXPECT_TRUE(CellFreeToward(g, 2, 2, dir::Right));
  EXPECT_FALSE(CellFreeToward(g, 2, 2, dir::Up));    // grass
  EXPECT_FALSE(CellFreeToward(g, 2, 2, dir::Left));  // claimed
  EXPECT_TRUE(CellFreeToward(g, 2, 2, dir::Down));
}

TEST(Creatures, AButterflyStandsStillFacingBackWhenItsRightIsClaimed) {
  World g = gameFromPicture({
      "======",
      "=####=",
      "=.B#.=",
      "=#.#.=",
      "=####=",
      "======",
  });
  g.motion.set(2, 2, dir::Right);
  g.claims.set(2, 3, 1);  // the neighbour on its right: Empty, but claimed
  PlanButterflies(g);
  EXPECT_EQ(g.motion.at(2, 2), 10 + dir::Left);
  EXPECT_EQ(g.claims.at(1, 2), 0);
  // With the claim gone it sets off from the heading it kept.
  g.claims.set(2, 3, 0);
  PlanButterflies(g);
  EXPECT_EQ(g.motion.at(2, 2), dir::Down);
}

TEST(Creatures, ADevilStandsStillFacingBackWhenItsLeftIsClaimed) {
  World g = gameFromPicture({
      "======",
      "=#.##=",
      "=.D#.=",
      "=####=",
      "======",
  });
  g.motion.set(2, 2, dir::Right);
  g.claims.set(2, 1, 1);
  PlanDevils(g);
  EXPECT_EQ(g.motion.at(2, 2), 10 + dir::Left);
  EXPECT_EQ(g.claims.at(1, 2), 0);
}

TEST(Creatures, AnEnclosedCreatureKeepsItsHeadingPlusTenAndNeverMoves) {
  World g = gameFromPicture({
      "=======",
      "=#####=",
      "=#B#D#=",
      "=#####=",
      "=======",
  });
  g.motion.set(4, 2, 10 + dir::Left);
  for (int i = 0; i < 3; ++i) worldTick(g);
  EXPECT_EQ(g.motion.at(2, 2), 10 + dir::Right);  // fresh: heading right
  EXPECT_EQ(g.motion.at(4, 2), 10 + dir::Left);
  EXPECT_EQ(g.cells.at(2, 2), tile::Butterfly);
  EXPECT_EQ(g.cells.at(4, 2), tile::Devil);
}

TEST(Creatures, AFallingObjectsClaimWinsOverACreature) {
  const std::vector<std::string> maze = {
      "======",
      "=#.##=",
      "=#.B#=",
      "=####=",
      "======",
  };
  World g = gameFromPicture(maze);
  g.motion.set(3, 2, dir::Left);
  PlanStones(g);
  PlanButterflies(g);
  EXPECT_EQ(g.motion.at(3, 2), dir::Left);  // nothing above: it goes

  g = gameFromPicture(maze);
  g.cells.set(2, 1, tile::Stone);
  g.motion.set(3, 2, dir::Left);
  PlanStones(g);
  PlanButterflies(g);
  EXPECT_EQ(g.motion.at(2, 1), dir::Down);
  EXPECT_EQ(g.motion.at(3, 2), 10 + dir::Left);  // the cell is the stone's
}

TEST(Creatures, TheEarlierCreatureInTheScanWinsAContestedCell) {
  const std::vector<std::string> maze = {
      "=====",
      "=#B#=",
      "=B.#=",
      "=###=",
      "=====",
  };
  World g = gameFromPicture(maze);
  g.motion.set(2, 1, dir::Down);
  g.motion.set(1, 2, dir::Right);
  PlanButterflies(g);
  EXPECT_EQ(g.motion.at(2, 1), dir::Down);  // upper row first
  EXPECT_GE(g.motion.at(1, 2), 11);

  // All butterflies are planned before all devils.
  g = gameFromPicture(maze);
  g.cells.set(2, 1, tile::Devil);
  g.motion.set(2, 1, dir::Down);
  g.motion.set(1, 2, dir::Right);
  PlanButterflies(g);
  PlanDevils(g);
  EXPECT_EQ(g.motion.at(1, 2), dir::Right);
  EXPECT_GE(g.motion.at(2, 1), 11);
}

TEST(Creatures, AMovedCreatureKeepsItsHeadingAndIsNotMovedTwice) {
  World g = gameFromPicture({
      "======",
      "=####=",
      "=B...=",
      "=....=",
      "======",
  });
  g.motion.set(1, 2, dir::Right);
  g.claims.set(2, 2, 1);
  MoveButterflies(g);
  EXPECT_EQ(picture(g)[2], "=.B..=");
  EXPECT_EQ(g.motion.at(2, 2), dir::Right);
  EXPECT_EQ(g.motion.at(1, 2), 0);
  EXPECT_EQ(g.claims.at(2, 2), 0);
}

TEST(Creatures, ACreatureThatStepsOntoTheOuterRingKeepsItsTransientMotion) {
  World g = gameFromPicture({
      "====",
      "=#B.",  // the ring is open on the right
      "====",
  });
  worldTick(g);
  EXPECT_EQ(g.motion.at(2, 1), dir::Right);
  worldTick(g);
  EXPECT_EQ(g.cells.at(3, 1), tile::Butterfly);
  EXPECT_EQ(g.motion.at(3, 1), 20 + dir::Right);  // the second scan covers the interior only
  EXPECT_EQ(g.cells.at(2, 1), tile::Empty);
}

}  // namespace
