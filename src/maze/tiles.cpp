// Tile code table: names and which codes may come from a file.
#include "maze/tiles.h"

namespace tile {
namespace {
struct Entry {
  std::uint8_t code;
  const char* name;
  bool fromFile;
};
constexpr Entry kTable[] = {
    {Empty, "Empty", true},
    {Wall, "Wall", true},
    {Grass, "Grass", true},
    {BorderWall, "Border wall", true},
    {Player, "Player", true},
    {Diamond, "Diamond", true},
    {ExitDoor, "Exit door", true},
    {Stone, "Stone", true},
    {Butterfly, "Butterfly", true},
    {HitButterfly, "Hit butterfly", false},
    {BurstingButterfly, "Bursting butterfly", false},
    {MagicWall, "Magic wall", true},
    {Devil, "Devil", true},
    {Lava, "Lava", true},
    {LavaSeed, "Lava seed", false},
    {Bomb, "Bomb", true},
    {PrimedBomb, "Primed bomb", false},
    {DetonatingBomb, "Detonating bomb", false},
    {Fire, "Fire", false},
};

const Entry* find(std::uint8_t code) {
  for (const Entry& e : kTable)
    if (e.code == code) return &e;
  return nullptr;
}
}  // namespace

bool isKnown(std::uint8_t code) { return find(code) != nullptr; }
bool isFileCode(std::uint8_t code) {
  const Entry* e = find(code);
  return e && e->fromFile;
}
const char* name(std::uint8_t code) {
  const Entry* e = find(code);
  return e ? e->name : "?";
}
}  // namespace tile
