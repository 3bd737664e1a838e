// Game states stored compactly. Between two ticks a game is its cells, motion and claims layers
// over the maze area (the impact layer is always clear then), the player's walk and the game's
// flags, and the lava's random generator while there is lava to draw for it. The layers are kept
// as interned columns and the generator as an interned record, so states that differ in a few
// columns share the rest.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "world/world.h"
#include "solver/record_pool.h"

// The player's walk and the game's flags, with values that cannot matter any more set to one
// value, so that states that play on alike compare equal.
struct WorldFlags {
  std::uint8_t playerX = 0, playerY = 0, goalX = 0, goalY = 0, targetX = 0, targetY = 0;
  std::uint8_t pushWaitX = 0, pushWaitY = 0, pushFromX = 0, pushFromY = 0;
  std::uint16_t collected = 0;
  std::uint16_t bits = 0;
  std::uint16_t unused = 0;  // keeps the struct two whole words, hashed as such
  bool operator==(const WorldFlags&) const = default;
};

WorldFlags captureFlags(const World& g);
// No step planned, no request waiting, no push waiting: the player stands.
bool playerStands(const WorldFlags& f);
void restoreFlags(World& g, const WorldFlags& f);

// What a column holds in the maze's inner rows, for bounds on the diamonds still to be had, and
// whether anything in it moves or will move by itself (a planned move, a claim, a creature, lava,
// a blast under way).
struct ColumnFacts {
  std::uint16_t diamonds = 0, stones = 0, butterflies = 0, lava = 0;
  bool magicWall = false;
  bool restless = false;
};

class WorldStore {
 public:
  explicit WorldStore(const World& shape);

  int columns() const { return columns_; }
  // The column ids of `g`'s layers. `parent`, when given, holds the ids of a state `g` was made
  // from; columns equal to the parent's keep their ids without being looked up.
  void capture(const World& g, const std::uint32_t* parent, std::uint32_t* ids);
  void restore(World& g, const std::uint32_t* ids) const;
  const ColumnFacts& facts(std::uint32_t id) const { return facts_[id]; }

  // The generator's id; `parent` (or kNoRandom) is the id it had before the tick.
  static constexpr std::uint32_t kNoRandom = 0xFFFFFFFF;
  std::uint32_t captureRandom(const std::mt19937& random, std::uint32_t parent);
  void restoreRandom(World& g, std::uint32_t id) const;

  std::size_t memoryBytes() const;
  // What capturing one more state may add for a moment on top of memoryBytes() (tables growing
  // hold the old and the new one at once).
  std::size_t growthBytes() const;

 private:
  int columns_, rows_;
  RecordPool pool_;  // one column: cells, motion, claims, each rows_ bytes
  std::vector<ColumnFacts> facts_;
  RecordPool randoms_;
  std::vector<std::uint8_t> scratch_;
};
