// Mazes for tests, drawn as small text pictures: one character per tile, one line per row.
//
//   . Empty   # Wall   : Grass   = Border wall   P Player   * Diamond   E Exit door   O Stone
//   B Butterfly   b Hit butterfly   x Bursting butterfly   M Magic wall   D Devil   L Lava
//   l Lava seed   Q Bomb   q Primed bomb   ! Detonating bomb   ~ Fire   0 no tile (code 0)
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

std::uint8_t codeForChar(char c);
char charForCode(std::uint8_t code);

// Fills cells, maxX, maxY from the rows (all of equal length), locates the player and the door
// as the game's reader does, prepares a game (counters, flags, cleared layers) and starts it (the
// walk from where the player stands). Nothing is drawn.
void loadPicture(World& g, const std::vector<std::string>& rows, std::uint16_t quota = 0);
World gameFromPicture(const std::vector<std::string>& rows, std::uint16_t quota = 0);
// The cells layer as rows of characters, for comparing with a picture.
std::vector<std::string> picture(const World& g);
// The .maz text of a picture.
std::string mazText(const std::vector<std::string>& rows, int quota);
