// One step of the game: input first, then the tick.
#include "rules/step.h"

#include "rules/tick.h"

void takeInput(World& g, Report& r, const Input& in) {
  switch (in.kind) {
    case Input::Kind::None: break;
    case Input::Kind::Key: takeKey(g, r, in.key); break;
    case Input::Kind::Click: takeClick(g, in.x, in.y); break;
  }
}

void step(World& g, Report& r, const Input& in) {
  takeInput(g, r, in);
  RunTick(g, r);
}
