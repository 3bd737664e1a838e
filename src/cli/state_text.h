// Text pictures of the game state for pebbrix-cli: the exact layer dump and a board for people.
#pragma once
#include <string>

#include "game/game_state.h"

std::string formatLayers(const GameState& g);
std::string formatBoard(const GameState& g);
std::string boardLegend();
char boardChar(std::uint8_t code);
