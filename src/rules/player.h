// The player: keys and clicks set a target; the tick plans a step and carries it out.
#pragma once
#include <cstdint>

#include "maze/tiles.h"
#include "world/report.h"
#include "world/world.h"

enum class Key { Left, Up, Right, Down, Escape, Other };

// What the player steps into without pushing: space, grass, a diamond, the door. Inline: the
// solver asks it of every cell it looks at.
inline bool entersWithoutPush(std::uint8_t code) {
  return code == tile::Empty || code == tile::Grass || code == tile::Diamond ||
         code == tile::ExitDoor;
}
// Whether the player may step into (x, y) without pushing: a cell it enters, and space only
// while no falling object has claimed it.
inline bool admitsStep(const World& g, int x, int y) {
  const std::uint8_t code = g.cells.at(x, y);
  return entersWithoutPush(code) && (code != tile::Empty || g.claims.at(x, y) == 0);
}

// A key or a click sets the player's target (takeInput in rules/step.h hands either on).
void takeKey(World& g, Report& r, Key key);
void takeClick(World& g, int x, int y);  // pixel position on the board picture
void AcceptRequest(World& g);
void PlanPlayerStep(World& g, Report& r);
void StartWalk(World& g, Report& r);
bool TryStep(World& g, Report& r, int d);
void MovePlayer(World& g, Report& r);
void ClearStepFlags(World& g);
bool NoStepFlags(const World& g);
