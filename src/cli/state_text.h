// Text pictures of the game state for pebbrix-cli: the exact layer dump and a board for people.
#pragma once
#include <string>

#include "world/world.h"

std::string formatLayers(const World& g);
std::string formatBoard(const World& g);
std::string boardLegend();
char boardChar(std::uint8_t code);
