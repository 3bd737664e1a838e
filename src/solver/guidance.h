// What the search knows about a maze beyond its rules: how far a state looks from a win, which
// dug cells it may treat as grass, and what shows that a maze or a state can never be won.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"
#include "solver/solver.h"
#include "solver/world_store.h"

// How far a state looks from a win, for the order of the search. Diamonds still needed weigh
// most, then diamonds the player cannot walk to yet (so that making new ones, or opening the way
// to them, counts as progress), then diamonds not even hoped for (so that growing lava counts),
// then the walk to the nearest diamond, or to the door once it is open.
struct Estimate {
  std::uint32_t level = 0;  // diamonds needed, twice, plus those out of reach and not hoped for
  std::uint32_t walk = 0;   // steps to the nearest diamond, or to the door once it is open
};

class Guide {
 public:
  static constexpr std::uint32_t kNoWalk = 0x7FFF;  // nothing to walk to

  // `wallCost`: what heading through a wall counts, in steps, when nothing can be walked to.
  Guide(const World& shape, std::uint32_t wallCost);
  // `hoped`: the diamonds the state has and may yet make (Tally::hopedDiamonds); with `lava`,
  // what the lava may become is added.
  Estimate estimate(const World& g, std::uint32_t hoped, bool lava);

 private:
  std::uint32_t wayThrough(const World& g, bool toDoor);
  std::uint32_t lavaHope(const World& g);

  std::uint32_t wallCost_;
  std::vector<std::uint8_t> inner_;   // per grid byte: a cell of the inner board
  std::vector<std::uint32_t> seen_;   // per grid byte: the stamp of the walk that reached it
  std::vector<std::uint16_t> dist_;   // per grid byte
  std::vector<std::int32_t> queue_;
  // wayThrough's field: per grid byte the cost of the way to the nearest target, for the maze
  // whose kinds of cells hash to fieldKey_.
  std::vector<std::uint8_t> kinds_;
  std::vector<std::uint16_t> field_;
  std::uint64_t fieldKey_ = 0;
  std::vector<std::vector<std::int32_t>> buckets_;
  std::uint32_t stamp_ = 0;
};

// Whether a state shows something that no earlier state of its level showed: a tile in a cell
// where no such tile has stood. Among equally promising states, those that do something new with
// the maze (a stone fallen somewhere new, a wall blown away, a cell never stood on) come first, so
// the search tries each new thing once before it tries old things at new times.
class Novelty {
 public:
  explicit Novelty(const World& shape);
  bool novel(const World& g, std::uint32_t level);
  std::size_t memoryBytes() const { return memory_; }

 private:
  int columns_, rows_;
  std::size_t words_;  // per level: one bit for each cell and kind of tile
  std::vector<std::vector<std::uint64_t>> seen_;
  std::uint8_t kind_[256];
  std::uint8_t kinds_ = 0;
  std::size_t memory_ = 0;
};

// Two hashes of a state in which dug cells that nothing but the player will come near are taken
// for grass: the player walks through both alike, so paths that differ only in what they dug far
// from stones, creatures and lava lead to one state; and a creature in a room that only walls
// enclose is taken for absent. It is a guess (a stone may come there after all, a blast may open
// the room), so a search that uses it never claims to have seen every state.
class DugCellKey {
 public:
  explicit DugCellKey(const World& shape);
  void hash(const World& g, std::uint64_t& first, std::uint64_t& second);

 private:
  void markAround(int x, int y);
  void flood(const World& g, int x, int y, bool throughGrass);

  int columns_, rows_;
  std::vector<std::uint8_t> live_;     // per grid byte: something other than the player may come
  std::vector<std::uint32_t> flooded_; // per grid byte: stamp of the flood that covered it
  std::vector<std::uint32_t> sealed_;  // per grid byte: stamp when in a creature's sealed room
  std::uint32_t stamp_ = 0;
  std::vector<std::int32_t> queue_;
  std::vector<std::uint8_t> buffer_;
};

// What the inner rows of a stored state hold, summed over its columns.
struct Tally {
  std::uint32_t diamonds = 0, stones = 0, butterflies = 0, lava = 0;
  bool magicWall = false;
  bool restless = false;  // something moves or will move by itself

  // At most how many more diamonds can be had: the diamonds, nine for each butterfly's diamond
  // blast, and the stones when a magic wall can turn them. Without a bound (lava turns into
  // diamonds) returns false.
  bool mostDiamonds(std::uint32_t& most) const {
    most = diamonds + 9 * butterflies + (magicWall ? stones : 0);
    return lava == 0;
  }
  // The diamonds there are and those that butterflies and a magic wall may yield, for the
  // estimate (lava's share needs the maze: Guide::lavaHope).
  std::uint32_t hopedDiamonds() const {
    return diamonds + 9 * butterflies + (magicWall ? stones : 0);
  }
};
Tally tallyColumns(const WorldStore& store, const std::uint32_t* ids, int columns);

// Why no input can ever win the loaded game, or an empty reason when nothing shows it at a glance.
SolverReason whyNeverWinnable(const World& g);
