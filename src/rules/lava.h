// Lava: random growth into Empty and Grass, then diamonds when enclosed or stones when too big.
#pragma once
#include "world/report.h"
#include "world/world.h"

void GrowLava(World& g, Report& r);
void SeedLava(World& g, int x, int y, int chance);
// One draw of the lava generator: (next output) mod 100.
int drawPercent(World& g);
