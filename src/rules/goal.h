// Collecting diamonds, the door, the win and the end of a maze without a player.
#pragma once
#include "world/report.h"
#include "world/world.h"

void CollectDiamond(World& g, Report& r);
void DoorAndWinTest(World& g, Report& r);
void NoPlayerEnd(World& g, Report& r);
