// The step: what a player gives before a tick is taken before it, so that very tick plans the
// player's move, and the next one carries it out.
#include "rules/step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/maze_picture.h"
#include "support/recording.h"

TEST(Step, TakesItsInputBeforeItsTick) {
  struct Case {
    const char* name;
    Input input;
    bool planned;      // after the step, a step to the right is planned
    bool alive;
    int xAfterNext;    // where the player stands after one more step without input
    const char* heard;
  };
  const Case cases[] = {
      {"nothing", Input{}, false, true, 1, ""},
      {"a key the game does not use", Input::ofKey(Key::Other), false, true, 1, ""},
      {"an arrow", Input::ofKey(Key::Right), true, true, 2, ""},
      {"a click three cells on", Input::click(4 * 32 + 16, 32 + 16), true, true, 2, ""},
      {"Escape", Input::ofKey(Key::Escape), false, false, 1, "blast 1,1 death 1,1"},
  };
  for (const Case& c : cases) {
    World g = gameFromPicture({"=======", "=P..:E=", "======="}, 1);
    Report r;
    step(g, r, c.input);
    EXPECT_EQ(g.ticksRun, 1u) << c.name;
    EXPECT_EQ(g.playerX, 1) << c.name;
    EXPECT_EQ(g.stepRight, c.planned) << c.name;
    EXPECT_EQ(g.playerAlive, c.alive) << c.name;
    EXPECT_EQ(eventsText(r.events), c.heard) << c.name;
    step(g, r);
    EXPECT_EQ(g.playerX, c.xAfterNext) << c.name;
  }
}
