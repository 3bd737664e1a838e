// One step of the game: the input a player gave since the last tick, then the tick. Every loop
// that plays the game (the session's frames, the solver, tests, tools) steps it here, so the
// order of input and tick is written once.
#pragma once
#include "rules/player.h"
#include "world/report.h"
#include "world/world.h"

// A key or a click on the board picture, or nothing.
struct Input {
  enum class Kind { None, Key, Click } kind = Kind::None;
  Key key = Key::Other;
  int x = 0, y = 0;  // a click's pixel position on the board picture

  static Input ofKey(Key key) { return {Kind::Key, key, 0, 0}; }
  static Input click(int x, int y) { return {Kind::Click, Key::Other, x, y}; }
};

// The one way input reaches the world: a key or click sets the player's target (takeKey,
// takeClick); nothing moves until the next tick.
void takeInput(World& g, Report& r, const Input& in);
// Takes `in`, then runs one tick.
void step(World& g, Report& r, const Input& in = {});
