// The player: keys and clicks set a target; the tick plans a step and carries it out.
#pragma once
#include "world/report.h"
#include "world/world.h"

enum class Key { Left, Up, Right, Down, Escape, Other };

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
