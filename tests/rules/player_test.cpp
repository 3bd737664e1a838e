// The player's walk and pushes, and the goal: diamonds, the door and the win.
#include "rules/player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/session.h"
#include "maze/tiles.h"
#include "rules/goal.h"
#include "rules/step.h"
#include "support/maze_picture.h"
#include "support/recording.h"
#include "support/steps.h"

namespace {
// Columns 1 to 8 and rows 1 to 5 are inside the walls, with nothing that moves but the player.
// There is no diamond either, so the quota of 1 is never met and the door stays closed.
const std::vector<std::string> kRoom = {
    "==========",
    "=P.......=",
    "=........=",
    "=........=",
    "=........=",
    "=.......E=",
    "==========",
};

struct Pos {
  int x, y;
  bool operator==(const Pos&) const = default;
};
// Lets a failed comparison print positions, also inside a vector of them, instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Pos& p) { return o << "(" << p.x << "," << p.y << ")"; }

Pos player(const World& g) { return {g.playerX, g.playerY}; }

// Runs ticks until the player stands still (or 30 ticks), returning every position the player
// held after each tick; what the ticks report goes to `r`.
std::vector<Pos> walk(World& g, Report& r) {
  // The first entry is usually the starting cell, because the first tick after a request only
  // plans the step. A request still pending keeps the loop going even with no step flag set, since
  // a later tick may yet act on it.
  std::vector<Pos> path;
  for (int i = 0; i < 30; ++i) {
    step(g, r);
    path.push_back(player(g));
    if (NoStepFlags(g) && !g.requestPending) break;
  }
  return path;
}

std::vector<Pos> walk(World& g) {
  Report r;
  return walk(g, r);
}
}  // namespace

TEST(Player, AKeyWalksOneCellAndTheRepeatWalksOnWithoutStopping) {
  World g = gameFromPicture(kRoom, 1);
  press(g, Key::Right);
  tick(g);  // plans the step
  EXPECT_TRUE(g.stepRight);
  EXPECT_EQ(player(g), (Pos{1, 1}));
  press(g, Key::Right);  // the keyboard's repeat, during the step
  // One tick both carries out the step planned before and plans the next, so a repeated key costs
  // no idle tick between cells.
  tick(g);
  EXPECT_EQ(player(g), (Pos{2, 1}));
  EXPECT_TRUE(g.stepRight) << "the goal was projected past the step in progress";
  tick(g);
  EXPECT_EQ(player(g), (Pos{3, 1}));
  EXPECT_TRUE(NoStepFlags(g));
  EXPECT_EQ(g.cells.at(1, 1), tile::Empty);
  EXPECT_EQ(g.cells.at(3, 1), tile::Player);
}

TEST(Player, AKeyPressedDuringAStepTurnsAfterIt) {
  World g = gameFromPicture(kRoom, 1);
  // Moving the player by hand takes three changes that must agree: the old cell emptied, the new
  // one filled and playerY updated. playerX stays 1.
  g.cells.set(1, 1, tile::Empty);
  g.cells.set(1, 3, tile::Player);
  g.playerY = 3;
  press(g, Key::Right);
  tick(g);
  press(g, Key::Up);
  // The step right was planned before the walk began, so the first position recorded is already
  // (2, 3), with the turn upward following at once.
  EXPECT_EQ(walk(g), (std::vector<Pos>{{2, 3}, {2, 2}}));
}

TEST(Player, AClickWalksTheLongerAxisFirstWithOneTurn) {
  struct Case {
    const char* name;
    Pos click;
    std::vector<Pos> path;
  };
  // For the click on (6, 3) the distances from (1, 1) are 5 across and 2 down, so the player goes
  // across to column 6 and then down. Each path opens with (1, 1), the tick that only plans.
  const std::vector<Case> cases = {
      {"five across, two down", {6, 3}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}, {6, 3}}},
      {"a tie goes vertical", {3, 3}, {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}},
      {"own cell: nothing moves", {1, 1}, {{1, 1}}},
      {"row 0 is never turned onto", {4, 0}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
  };
  for (const Case& c : cases) {
    World g = gameFromPicture(kRoom, 1);
    // Any pixel of a 32-pixel square must name its cell: for row 3 the click lands at 3 * 32 + 31
    // = 127, the last pixel before row 4.
    takeClick(g, c.click.x * 32 + 5, c.click.y * 32 + 31);
    EXPECT_FALSE(g.keyboardMode);
    EXPECT_EQ(walk(g), c.path) << c.name;
  }
}

TEST(Player, ABlockedStepLeavesThePlayerStandingWithoutTryingTheOtherAxis) {
  World g = gameFromPicture({
      "=======",
      "=P#...=",
      "=.....=",
      "=.....=",
      "=....E=",
      "=======",
  }, 1);
  takeClick(g, 4 * 32, 2 * 32);  // three across, one down: across first, into the wall
  // A single entry means the refused step also used up the request; otherwise the walk would have
  // gone on for more ticks.
  EXPECT_EQ(walk(g), (std::vector<Pos>{{1, 1}}));
  // The next key starts again.
  press(g, Key::Down);
  EXPECT_EQ(walk(g), (std::vector<Pos>{{1, 1}, {1, 2}}));
}

TEST(Player, WhatThePlayerMayEnter) {
  struct Case {
    char ahead;
    bool claimed;
    bool enters;
  };
  const Case cases[] = {
      {'.', false, true}, {'.', true, false}, {':', false, true}, {'*', false, true},
      {'E', false, true}, {'#', false, false}, {'=', false, false}, {'M', false, false},
      {'L', false, false}, {'B', false, false}, {'D', false, false},
  };
  for (const Case& c : cases) {
    // The quota of 5 is out of reach with one diamond, so 'E' is entered as a closed door. The
    // walls beneath give what stands ahead nowhere to fall.
    World g = gameFromPicture({"=====", "=P" + std::string(1, c.ahead) + ".=", "=###=",
                                   "=====" }, 5);
    g.claims.set(2, 1, c.claimed);
    // The rule the solver asks, too, says what the game does.
    EXPECT_EQ(admitsStep(g, 2, 1), c.enters) << c.ahead << " claimed=" << c.claimed;
    press(g, Key::Right);
    // The first tick plans and the second moves, so a check after only one would find the player
    // unmoved in every case.
    tick(g);
    tick(g);
    EXPECT_EQ(g.playerX == 2, c.enters) << c.ahead << " claimed=" << c.claimed;
  }
}

TEST(Player, PushesARestingStoneOrBombSideways) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Key key;
    bool pushed;
  };
  // A push needs three things at once: a sideways key, something solid under the object and an
  // Empty landing cell inside the border. Each refused case breaks just one of them; grass, which
  // the player may walk into, still stops a stone.
  const std::vector<Case> cases = {
      {"stone right", {"======", "=PO..=", "=####=", "======"}, Key::Right, true},
      {"bomb left", {"======", "=..QP=", "=####=", "======"}, Key::Left, true},
      {"nothing below the stone", {"======", "=PO..=", "=#.##=", "======"}, Key::Right, false},
      {"landing cell not Empty", {"======", "=PO:.=", "=####=", "======"}, Key::Right, false},
      {"landing cell on the border", {"=====", "=.PO=", "=###=", "====="}, Key::Right, false},
      {"pushed against the left border", {"=====", "=OP.=", "=###=", "====="}, Key::Left, false},
  };
  for (const Case& c : cases) {
    World g = gameFromPicture(c.rows, 1);
    const Pos start = player(g);
    press(g, c.key);
    tick(g);
    EXPECT_EQ(g.pushing, c.pushed) << c.name;
    tick(g);
    EXPECT_EQ(player(g) != start, c.pushed) << c.name;
    if (c.pushed) {
      // playerX is already the cell the object left, so the object must be one further on: pushing
      // right from 1, the player is at 2 and the stone at 3.
      const int beyond = c.key == Key::Right ? g.playerX + 1 : g.playerX - 1;
      EXPECT_NE(g.cells.at(beyond, g.playerY), tile::Empty) << c.name;
    }
  }
}

TEST(Player, NoPushUpOrDown) {
  // The wall under the stone keeps it at rest, so the refusal comes from the direction and not
  // from a falling stone.
  World g = gameFromPicture({"=====", "=.P.=", "=.O.=", "=.#.=", "====="}, 1);
  press(g, Key::Down);
  tick(g);
  EXPECT_TRUE(NoStepFlags(g));
}

TEST(Player, AStonePlannedToFallIntoAMagicWallCannotBePushed) {
  World g = gameFromPicture({
      "======",
      "=PO..=",
      "=#M..=",
      "=#...=",
      "======",
  }, 1);
  press(g, Key::Right);
  tick(g);  // the stone plans its fall into the wall first
  // The plan left in `motion` is what blocks the push. If both went ahead, the same stone would be
  // moved sideways and turned into a diamond below.
  EXPECT_EQ(g.motion.at(2, 1), 4);
  EXPECT_FALSE(g.pushing);
  EXPECT_TRUE(NoStepFlags(g));
  tick(g);
  // One stone in, one diamond out: nothing is doubled.
  int stones = 0, diamonds = 0;
  for (int x = 0; x <= g.maxX; ++x)
    for (int y = 0; y <= g.maxY; ++y) {
      stones += g.cells.at(x, y) == tile::Stone;
      diamonds += g.cells.at(x, y) == tile::Diamond;
    }
  EXPECT_EQ(stones, 0);
  EXPECT_EQ(diamonds, 1);
}

TEST(Player, APushToAClaimedCellWaitsAndHoldsTheCell) {
  World g = gameFromPicture({"======", "=PO..=", "=####=", "======"}, 1);
  g.claims.set(3, 1, 1);  // someone else's move targets the landing cell
  press(g, Key::Right);
  Report r;
  // Calling the planner alone, without the rest of a tick, lets it meet the claim exactly as set
  // above.
  PlanPlayerStep(g, r);
  EXPECT_TRUE(NoStepFlags(g));
  EXPECT_TRUE(g.pushWaiting);
  EXPECT_EQ(g.pushWaitX, 3);
  // The next tick claims the landing cell before any planner.
  tick(g);
  EXPECT_EQ(g.claims.at(3, 1), 1);
  // Trying again from the same cell: the claim is dropped and the push goes through.
  press(g, Key::Right);
  tick(g);
  EXPECT_TRUE(g.stepRight && g.pushing);
  tick(g);
  EXPECT_EQ(picture(g)[1], "=.PO.=");
}

TEST(Player, LeavingTheCellEndsAWaitingPush) {
  World g = gameFromPicture({"======", "=PO..=", "=.###=", "======"}, 1);
  g.claims.set(3, 1, 1);
  press(g, Key::Right);
  Report r;
  PlanPlayerStep(g, r);
  // Without this the last check could pass for the wrong reason, a push that had never begun to
  // wait.
  ASSERT_TRUE(g.pushWaiting);
  // Frees the landing cell by hand, so the only thing left over from the attempt is the waiting
  // push itself.
  g.claims.set(3, 1, 0);
  press(g, Key::Down);
  tick(g);
  tick(g);
  ASSERT_EQ(player(g), (Pos{1, 2}));
  press(g, Key::Up);
  tick(g);
  EXPECT_FALSE(g.pushWaiting);
}

TEST(Player, EscapeBlowsUpTheLivingPlayerOnly) {
  World g = gameFromPicture(kRoom, 1);
  // Escape takes effect while the key is handled; no tick runs before the checks. The blast
  // reaches the diagonal neighbour (2, 2) too.
  press(g, Key::Escape);
  EXPECT_FALSE(g.playerAlive);
  EXPECT_EQ(g.cells.at(1, 1), tile::Fire);
  EXPECT_EQ(g.cells.at(2, 2), tile::Fire);
  const Grid after = g.cells;
  press(g, Key::Escape);
  EXPECT_EQ(g.cells, after);
  EXPECT_TRUE(g.requestPending);
}

TEST(Player, AStoneFallingOntoThePlayerKillsIt) {
  World g = gameFromPicture({
      "=====",
      "=.O.=",
      "=...=",
      "=.P.=",
      "=##E=",
      "=====",
  }, 1);
  tick(g);  // the stone plans its fall
  tick(g);  // falls one cell and now stands on the player
  EXPECT_FALSE(g.playerAlive);
  EXPECT_EQ(g.cells.at(2, 3), tile::Fire);
}

TEST(Player, ClickingTheCornerSendsThePlayerThereAndTheNextRequestEndsTheGame) {
  World g = gameFromPicture(kRoom, 1);
  ASSERT_EQ(g.goalX, 1) << "a game starts with the goal where the player stands";
  takeClick(g, 0, 0);
  EXPECT_FALSE(g.gameOver);
  // The tick brings the clicked corner into the goal. After that any direction will do: the key to
  // the right ends the game as it is handled, without another tick.
  tick(g);
  EXPECT_EQ(g.goalX, 0);
  press(g, Key::Right);
  EXPECT_TRUE(g.gameOver);
}

TEST(Player, LeftOrUpInTheCornerKeepsTheTargetAtZero) {
  World g = gameFromPicture({"====", "=..=", "=.E=", "===="}, 1);
  g.goalX = 2;  // keep the corner rule out of the way
  press(g, Key::Left);
  // No tick runs in this test, so the targets are read just as the key handling left them.
  EXPECT_EQ(g.targetX, 0);
  press(g, Key::Up);
  EXPECT_EQ(g.targetY, 0);
}

TEST(Goal, TheDoorOpensAtTheExactQuotaAndTheCountGoesOn) {
  // With a quota of 2 the door opens on the second diamond, at (3, 1), and the third still counts.
  // The event for the diamond comes before the one for the door it opens.
  World g = gameFromPicture({"========", "=P***.E=", "=######=", "========"}, 2);
  takeClick(g, 4 * 32, 32);
  Report r;
  walk(g, r);
  EXPECT_EQ(eventsText(r.events),
            "diamond-collected 2,1 diamond-collected 3,1 door-opens 6,1 diamond-collected 4,1");
  EXPECT_TRUE(g.doorOpen);
  EXPECT_EQ(g.diamondsCollected, 3);
  const RecordingCanvas canvas = drawn(r);
  const Sprite openDoor{il_inn, 6 * 32, 32, inn::OpenDoor};
  // Exactly one drawing of the open door: the third diamond, past the quota, must not open it
  // again.
  EXPECT_EQ(std::count(canvas.sprites.begin(), canvas.sprites.end(), openDoor), 1);
}

TEST(Goal, AQuotaOfZeroNeverOpensTheDoor) {
  World g = gameFromPicture({"======", "=P*.E=", "=####=", "======"}, 0);
  takeClick(g, 4 * 32, 32);
  walk(g);
  // The one diamond on the way brings the count to 1, which is already past a quota of 0 and can
  // never equal it. The player ends up standing on the closed door unharmed.
  EXPECT_FALSE(g.doorOpen);
  EXPECT_TRUE(g.playerAlive);
  EXPECT_EQ(player(g), (Pos{4, 1}));
}

TEST(Goal, WalkingOverTheClosedDoorThenBackWins) {
  World g = gameFromPicture({"======", "=PE*.=", "=####=", "======"}, 1);
  // The way to the diamond at (3, 1) leads over the door at (2, 1) while it is still closed;
  // taking the diamond then meets the quota of 1.
  takeClick(g, 3 * 32, 32);
  walk(g);
  ASSERT_EQ(player(g), (Pos{3, 1}));
  EXPECT_EQ(g.cells.at(2, 1), tile::Empty) << "the door code is gone from the cells";
  EXPECT_TRUE(g.doorOpen);
  // With the door's code gone from (2, 1), the win has to come from the door's remembered place
  // and not from what the cell holds.
  press(g, Key::Left);
  Report r;
  walk(g, r);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_STREQ(r.messages[0], "Gratulacje !");
  EXPECT_TRUE(g.gameOver);
  EXPECT_FALSE(g.playerAlive);
  // Winning clears playerAlive just as a death does, so gameWon is what tells the two endings
  // apart.
  EXPECT_TRUE(gameWon(g));
  EXPECT_EQ(drawn(r).sprites.back(), (Sprite{il_inn, 2 * 32, 32, inn::PlayerAtExit}));
}
