#include "game/goal.h"
void CollectDiamond(GameState&) {}
void DoorAndWinTest(GameState&) {}
void NoPlayerEnd(GameState&) {}
