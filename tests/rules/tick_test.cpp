// The tick over a World: a copy of a world is a snapshot of the game, and a tick's report tells,
// in order, what to draw anew and what happened.
#include "rules/tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maze/tiles.h"
#include "rules/player.h"
#include "support/maze_picture.h"
#include "support/recording.h"

namespace {

// What a game carries from one tick to the next, compared field by field.
void ExpectSameGame(const World& a, const World& b) {
  EXPECT_EQ(picture(a), picture(b));
  EXPECT_TRUE(a.motion == b.motion) << "motion";
  EXPECT_TRUE(a.claims == b.claims) << "claims";
  EXPECT_TRUE(a.impact == b.impact) << "impact";
  EXPECT_EQ(a.playerX, b.playerX);
  EXPECT_EQ(a.playerY, b.playerY);
  EXPECT_EQ(a.diamondsCollected, b.diamondsCollected);
  EXPECT_EQ(a.playerAlive, b.playerAlive);
  EXPECT_EQ(a.doorOpen, b.doorOpen);
  EXPECT_EQ(a.gameOver, b.gameOver);
  EXPECT_EQ(a.goalX, b.goalX);
  EXPECT_EQ(a.goalY, b.goalY);
  EXPECT_EQ(a.ticksRun, b.ticksRun);
  EXPECT_TRUE(a.random == b.random);
}

void Ticks(World& g, int count) {
  Report r;
  for (int i = 0; i < count; ++i) RunTick(g, r);
}

// As "cell(CODE) x,y", "standing x,y", "at-exit x,y", "trace x,y".
std::string shownText(const Report& r) {
  std::string text;
  for (const ShownSquare& s : r.shown) {
    if (!text.empty()) text += ' ';
    switch (s.sight) {
      case Sight::Cell: text += "cell(" + std::to_string(s.code) + ")"; break;
      case Sight::PlayerStanding: text += "standing"; break;
      case Sight::PlayerAtExit: text += "at-exit"; break;
      case Sight::Trace: text += "trace"; break;
    }
    text += " " + std::to_string(s.x) + "," + std::to_string(s.y);
  }
  return text;
}

}  // namespace

TEST(WorldCopy, IsASnapshotThatPlaysOnAsTheOriginalWould) {
  // Stones, a butterfly, lava (the random generator) and a walk under way.
  World g = gameFromPicture({
      "============",
      "=P:::O:*:Q:=",
      "=::.:*:O:.:=",
      "=:B...:.L..=",
      "=::.:D:.:::=",
      "=O*:...:M:*=",
      "=:::::::..E=",
      "============",
  }, 3);
  g.random.seed(11);
  takeClick(g, 32 * 10 + 16, 32 * 6 + 16);
  Ticks(g, 5);
  const World before = g;

  World copy = g;
  Ticks(copy, 40);
  ASSERT_NE(picture(copy), picture(before)) << "the game moved on in the copy";
  ExpectSameGame(g, before);

  Ticks(g, 40);
  ExpectSameGame(g, copy);
}

TEST(TickReport, ListsTheSquaresToDrawAndTheEventsInTheOrderTheyHappened) {
  // Fire left from a blast, a diamond beside the player that reaches the quota, the door.
  World g = gameFromPicture({"=======", "=P*.E~=", "======="}, 1);
  Report r;
  takeKey(g, r, Key::Right);
  for (int tick = 1; tick <= 3; ++tick) RunTick(g, r);
  // Tick 1 clears the fire and plans the step; tick 2 takes it, collects the diamond and opens
  // the door; tick 3 finds the player standing.
  EXPECT_EQ(shownText(r), "cell(" + std::to_string(tile::Empty) + ") 5,1 trace 1,1 cell(" +
                              std::to_string(tile::OpenExitDoor) + ") 4,1 standing 2,1");
  EXPECT_EQ(eventsText(r.events), "diamond-collected 2,1 door-opens 4,1");
  EXPECT_TRUE(r.messages.empty());
}
