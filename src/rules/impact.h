// The impact and contact pass: landings, the magic wall's output, creature contacts.
#pragma once
#include "world/report.h"
#include "world/world.h"

void ImpactPass(World& g, Report& r);
