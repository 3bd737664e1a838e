// The game's steps for tests that do not look at what a step reports: each runs with a report of
// its own and drops it.
#pragma once
#include "rules/step.h"
#include "world/report.h"
#include "world/world.h"

inline void tick(World& g) {
  Report r;
  step(g, r);
}

inline void press(World& g, Key key) {
  Report r;
  takeInput(g, r, Input::ofKey(key));
}
