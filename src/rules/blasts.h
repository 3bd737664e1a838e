// The diamond blast and the fire blast, and the tick-start steps that carry their phases on.
#pragma once
#include "world/report.h"
#include "world/world.h"

void DiamondBlast(World& g, Report& r, int x, int y);
void FireBlast(World& g, Report& r, int x, int y);
void AdvanceBlasts(World& g, Report& r);
void AdvanceHitButterflies(World& g);
