#include "rules/impact.h"
void ImpactPass(GameState&) {}
