// One best-first search over the game's states: a state is a game between two ticks, a move is
// what the player presses before the next tick (nothing or one arrow key) followed by that tick,
// stepped by the game's own rules (rules/step.h).
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/report.h"
#include "world/world.h"
#include "solver/guidance.h"
#include "solver/solver.h"
#include "solver/world_store.h"

// What the searches of one solve share: when to stop, and how many states they have seen.
struct SearchControl {
  std::atomic<bool> stop{false};  // one of them has won
  const std::atomic<bool>* cancel = nullptr;
  std::chrono::steady_clock::time_point deadline;
  std::atomic<std::uint64_t> states{0};
  // No state at this tick or later is expanded: a win must come in fewer ticks than the best one
  // known (only the shortest-win search lowers it).
  std::atomic<std::uint32_t> tickBound{0xFFFFFFFF};
  // Whether a search that wins stops the others (not while looking for the shortest win).
  bool stopOnWin = true;

  bool shouldStop() const {
    return stop.load(std::memory_order_relaxed) ||
           (cancel && cancel->load(std::memory_order_relaxed)) ||
           std::chrono::steady_clock::now() >= deadline;
  }
};

enum class SearchEnd {
  Running,    // more to do
  Won,        // winningInput() wins
  Exhausted,  // no state is left to expand
  OutOfMemory,
  Stopped,    // told to stop: time, cancel, or another search won
};

struct SearchOptions {
  // Take far-off dug cells for grass (DugCellKey): much faster, but then running out of states
  // proves nothing.
  bool mergeDugCells = false;
  // What heading through a wall counts, in steps, toward what cannot be walked to (Guide).
  std::uint32_t wallCost = 12;
  std::uint32_t maxTicks = 5000;
  // States in the order of their tick, first come first served: the first win found is a
  // shortest one, and running out of states proves that none is shorter.
  bool breadthFirst = false;
  std::size_t memoryBytes = std::size_t{1} << 30;
};

class Search {
 public:
  // `root` is a game about to run its first tick, as the frame loop would start it.
  Search(const World& root, const SearchOptions& options, SearchControl& control);
  ~Search();

  // Expands up to `expansions` states.
  SearchEnd run(std::uint64_t expansions);
  SearchEnd end() const { return end_; }

  // After Won: the keys by tick, and the tick that wins.
  std::vector<SolverKey> winningInput() const;
  std::uint32_t winningTick() const { return winTick_; }
  // Whether some state was left unexpanded because it lay at the tick limit (maxTicks; not the
  // control's tickBound).
  bool cutByTicks() const { return cutByTicks_; }
  std::uint64_t states() const { return count_; }
  // Ticks run from stored states: each gives a state that is looked at, new or not.
  std::uint64_t examined() const { return examined_; }
  std::size_t memoryBytes() const;

 private:
  struct Node {
    std::uint64_t hash;
    std::uint64_t check;   // a second hash, compared instead of the layers by merging searches
    std::uint32_t parent;
    std::uint32_t tick;    // ticks run
    std::uint32_t random;  // the generator's id while lava lives
    WorldFlags flags;
    Key key;               // pressed before `tick`
    bool resting;          // nothing will move unless the player does
  };
  struct Open {
    std::uint64_t order;  // estimate, then first come first served
    std::uint32_t node;
    bool operator>(const Open& o) const { return order > o.order; }
  };
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  // Nodes and their column ids live in blocks, so that growing never copies them.
  static constexpr int kBlockShift = 12;
  static constexpr std::uint32_t kBlockMask = (1u << kBlockShift) - 1;

  void restore(std::uint32_t node);
  // Stores the game in work_ as a child of `parent` unless it is known; false when it is not new
  // or cannot be won any more.
  bool store(std::uint32_t parent, Key key);
  bool known(const Node& n, const std::uint32_t* ids) const;
  bool makeRoom();
  Node& node(std::uint32_t i) { return nodeBlocks_[i >> kBlockShift][i & kBlockMask]; }
  const Node& node(std::uint32_t i) const { return nodeBlocks_[i >> kBlockShift][i & kBlockMask]; }
  const std::uint32_t* ids(std::uint32_t i) const {
    return idBlocks_[i >> kBlockShift].get() + static_cast<std::size_t>(i & kBlockMask) * columns_;
  }

  SearchOptions options_;
  SearchControl& control_;
  World work_;
  Report scratch_;
  int columns_;
  WorldStore store_;
  Guide guide_;
  Novelty novelty_;
  std::unique_ptr<DugCellKey> dugCells_;

  std::vector<std::unique_ptr<Node[]>> nodeBlocks_;
  std::vector<std::unique_ptr<std::uint32_t[]>> idBlocks_;
  std::uint32_t count_ = 0;
  std::vector<std::uint32_t> table_;  // open addressing: node + 1, 0 free
  std::vector<Open> open_;            // a heap, least order first
  std::uint64_t arrivals_ = 0;
  std::uint64_t unreported_ = 0;
  std::uint64_t examined_ = 0;
  std::vector<std::uint32_t> childIds_;

  SearchEnd end_ = SearchEnd::Running;
  std::uint32_t winner_ = kNone;
  Key winningKey_ = Key::Other;
  std::uint32_t winTick_ = 0;
  bool cutByTicks_ = false;
};
