// One tick of the world: the move half carries out what the last tick planned, the plan half
// plans the next moves.
#pragma once
#include "world/report.h"
#include "world/world.h"

void RunTick(World& g, Report& r);
