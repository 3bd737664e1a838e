// Tile codes: one byte per cell, the same values in the game's layers, the designer's grid and
// the .maz files.
#pragma once
#include <cstdint>

namespace tile {
constexpr std::uint8_t None = 0;            // unset grid byte; never placed
constexpr std::uint8_t Empty = 1;
constexpr std::uint8_t Wall = 5;
constexpr std::uint8_t Grass = 6;
constexpr std::uint8_t BorderWall = 8;
constexpr std::uint8_t Player = 22;
constexpr std::uint8_t Diamond = 66;
constexpr std::uint8_t ExitDoor = 102;
constexpr std::uint8_t OpenExitDoor = 103;  // drawing only: no cell ever holds it
constexpr std::uint8_t Stone = 104;
constexpr std::uint8_t Butterfly = 111;
constexpr std::uint8_t HitButterfly = 112;
constexpr std::uint8_t BurstingButterfly = 113;
constexpr std::uint8_t MagicWall = 151;
constexpr std::uint8_t Devil = 152;
constexpr std::uint8_t Lava = 153;
constexpr std::uint8_t LavaSeed = 154;
constexpr std::uint8_t Bomb = 200;
constexpr std::uint8_t PrimedBomb = 210;
constexpr std::uint8_t DetonatingBomb = 220;
constexpr std::uint8_t Fire = 222;

// True for the codes a maze file written by the designer may hold.
bool isFileCode(std::uint8_t code);
// Short English name for tools ("Empty", "Border wall", ...); "?" for unknown codes.
const char* name(std::uint8_t code);
// One character per code, for text pictures of a maze ('.' Empty, '#' Wall, ...); '?' for
// unknown codes.
char glyph(std::uint8_t code);
// The code a text-picture character stands for; false for characters that stand for none.
bool codeForGlyph(char c, std::uint8_t& code);
// Every code with its glyph and name, in table order, for legends.
struct TileInfo {
  std::uint8_t code;
  const char* name;
  bool fromFile;
  char glyph;
};
const TileInfo* begin();
const TileInfo* end();
}  // namespace tile
