// What the search knows about a maze beyond its rules: how far a state looks from a win, which
// dug cells it may treat as grass, and what shows that a maze or a state can never be won.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "solver/world_store.h"

// How far a state looks from a win, for the order of the search. Diamonds still needed weigh
// most, then diamonds the player cannot walk to yet (so that making new ones, or opening the way
// to them, counts as progress), then the walk to the nearest diamond, or to the door once it is
// open.
class Guide {
 public:
  explicit Guide(const GameState& shape);
  std::uint32_t estimate(const GameState& g);

 private:
  std::vector<std::uint32_t> seen_;   // per grid byte: the stamp of the walk that reached it
  std::vector<std::uint16_t> dist_;   // per grid byte
  std::vector<std::int32_t> queue_;
  std::uint32_t stamp_ = 0;
  std::uint32_t weight_;              // of one diamond, more than most walks
};

// Two hashes of a state in which dug cells that nothing but the player will come near are taken
// for grass: the player walks through both alike, so paths that differ only in what they dug far
// from stones, creatures and lava lead to one state. It is a guess (a stone may come there after
// all), so a search that uses it never claims to have seen every state.
class DugCellKey {
 public:
  explicit DugCellKey(const GameState& shape);
  void hash(const GameState& g, std::uint64_t& first, std::uint64_t& second);

 private:
  void markAround(int x, int y);
  void flood(const GameState& g, int x, int y, bool throughGrass);

  int columns_, rows_;
  std::vector<std::uint8_t> live_;     // per grid byte: something other than the player may come
  std::vector<std::uint32_t> flooded_; // per grid byte: stamp of the flood that covered it
  std::uint32_t stamp_ = 0;
  std::vector<std::int32_t> queue_;
  std::vector<std::uint8_t> buffer_;
};

// At most how many more diamonds the state can yield, from what its inner rows hold: the
// diamonds, nine for each butterfly's diamond blast, and the stones when a magic wall can turn
// them. Returns false when there is no bound (lava becomes diamonds).
bool diamondsStillToBeHad(const WorldStore& store, const std::uint32_t* ids, int columns,
                          std::uint32_t& most);

// Why no input can ever win the loaded game, or "" when nothing shows it at a glance.
std::string whyNeverWinnable(const GameState& g);
