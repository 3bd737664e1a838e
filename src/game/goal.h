// Collecting diamonds, the count shown to the player, the door, the win and the no-player end.
#pragma once
#include "game/game_state.h"

inline constexpr Rgb kCountRed{255, 0, 0};
inline constexpr Rgb kCountGreen{0, 128, 0};

void CollectDiamond(GameState& g);
void DoorAndWinTest(GameState& g);
void NoPlayerEnd(GameState& g);
// True once the player has stepped onto the open door: the win leaves the player on its cell.
bool playerWon(const GameState& g);
