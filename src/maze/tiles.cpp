// Tile code table: names, which codes may come from a file, and a character for text pictures.
#include "maze/tiles.h"

#include <iterator>

namespace tile {
namespace {
// Codes and glyphs must stay unique across the rows, since both lookups stop at the first match.
// OpenExitDoor (103) has no row, so it is treated as an unknown code.
constexpr TileInfo kTable[] = {
    {Empty, "Empty", true, '.'},
    {Wall, "Wall", true, '#'},
    {Grass, "Grass", true, ':'},
    {BorderWall, "Border wall", true, '='},
    {Player, "Player", true, 'P'},
    {Diamond, "Diamond", true, '*'},
    {ExitDoor, "Exit door", true, 'E'},
    {Stone, "Stone", true, 'O'},
    {Butterfly, "Butterfly", true, 'B'},
    {HitButterfly, "Hit butterfly", false, 'b'},
    {BurstingButterfly, "Bursting butterfly", false, 'x'},
    {MagicWall, "Magic wall", true, 'M'},
    {Devil, "Devil", true, 'D'},
    {Lava, "Lava", true, 'L'},
    {LavaSeed, "Lava seed", false, 'l'},
    {Bomb, "Bomb", true, 'Q'},
    {PrimedBomb, "Primed bomb", false, 'q'},
    {DetonatingBomb, "Detonating bomb", false, '!'},
    {Fire, "Fire", false, '~'},
    {None, "no tile", false, '0'},
};

// Returns a pointer into the static table, valid for the whole run, or nullptr for a code without
// a row.
const TileInfo* find(std::uint8_t code) {
  for (const TileInfo& e : kTable)
    if (e.code == code) return &e;
  return nullptr;
}
}  // namespace

const TileInfo* begin() { return std::begin(kTable); }
const TileInfo* end() { return std::end(kTable); }

// False both for a code without a row (103) and for a row marked false (112).
bool isFileCode(std::uint8_t code) {
  const TileInfo* e = find(code);
  return e && e->fromFile;
}
const char* name(std::uint8_t code) {
  const TileInfo* e = find(code);
  return e ? e->name : "?";
}
char glyph(std::uint8_t code) {
  const TileInfo* e = find(code);
  return e ? e->glyph : '?';
}
// Case matters: 'B' gives 111, 'b' 112. Codes barred from files match too, so '0' returns true
// with None. On false, `code` keeps its value.
bool codeForGlyph(char c, std::uint8_t& code) {
  for (const TileInfo& e : kTable)
    if (e.glyph == c) {
      code = e.code;
      return true;
    }
  return false;
}
}  // namespace tile
