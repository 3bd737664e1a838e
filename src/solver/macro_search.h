// A search over bigger moves than one tick. A move walks the player, tick by tick through the
// game's own rules, to a chosen cell: a diamond, the door once it is open, the cell beside a stone
// or a bomb to push it, the grass under a stone to let it fall; or it waits for the world to move.
// On a large maze one move stands for tens of ticks, so the search looks much further ahead than
// one that branches at every tick, at the price of seeing only the games its moves can make: it
// finds wins, and running out of moves proves nothing.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "world/report.h"
#include "world/world.h"
#include "solver/block_array.h"
#include "solver/guidance.h"
#include "solver/search.h"
#include "solver/world_store.h"

class MacroSearch {
 public:
  // `root` is a game about to run its first tick. No game goes past `maxTicks`; the stored
  // positions and the tables that find them stay within `memoryBytes`, growing tables included.
  // `earlyEvery`: of that many positions taken, one is the earliest waiting (fewest ticks), the
  // others the most promising.
  MacroSearch(const World& root, std::uint32_t maxTicks, std::size_t memoryBytes,
              std::uint32_t earlyEvery, SearchControl& control);
  ~MacroSearch();

  // Makes moves until about `ticks` ticks of the game have been run (the move under way is
  // finished first). Counting ticks, not time, keeps a search on one thread repeatable.
  SearchEnd run(std::uint64_t ticks);
  SearchEnd end() const { return end_; }

  // After Won: the keys by tick, and the tick that wins.
  std::vector<SolverKey> winningInput() const;
  std::uint32_t winningTick() const { return winTick_; }
  // Positions stored, and ticks run to make them.
  std::uint64_t states() const { return nodes_.size(); }
  std::uint64_t ticks() const { return ticks_; }

 private:
  // Dig: walk to a cell under an object, step aside and let the object fall.
  enum class Kind : std::uint8_t { Walk, Push, Dig, Wait };
  struct Move {
    Kind kind = Kind::Walk;
    int x = 0, y = 0;   // the cell to reach, or the object to push
    int dx = 0;         // Push: the direction of the push
    int ticks = 0;      // Wait: this many; Push: at most this many after it, standing still
  };
  struct Node {
    std::uint32_t parent;
    std::uint32_t keyCount;       // pressed on the way from the parent: keys_ from firstKey on
    std::uint64_t firstKey;
    WorldFlags flags;
    std::uint32_t tick;
    std::uint32_t random;         // the generator's id while lava lives
    bool expanded = false;
  };
  struct Open {
    std::uint64_t order;
    std::uint32_t node;
    bool operator>(const Open& o) const { return order > o.order; }
  };
  // A heap, least order first, as std::priority_queue keeps it; a vector of its own so that its
  // growth can be counted before it happens.
  using Queue = std::vector<Open>;
  static void push(Queue& queue, const Open& open);
  static void pop(Queue& queue);
  // What the next push may add: the buffer the queue moves to, held beside the old one.
  static std::size_t openGrowth(const Queue& queue);
  static std::size_t grownOpen(const Queue& queue);
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  static constexpr std::uint32_t kFar = 0xFFFFFFFF;  // no way there
  // What digging into a creature's room costs a walk, in steps.
  static constexpr std::uint32_t kGuarded = 40;

  // The cell the player stands on once the step under way is done.
  static void comingCell(const World& g, int& x, int& y) {
    x = g.playerX + (g.stepRight ? 1 : 0) - (g.stepLeft ? 1 : 0);
    y = g.playerY + (g.stepDown ? 1 : 0) - (g.stepUp ? 1 : 0);
  }

  // Stores `g` as a child of `parent` unless it was seen.
  void store(std::uint32_t parent, const std::vector<SolverKey>& keys, const World& g);
  // What storing one more position with `keys` keys may add on top of memoryBytes().
  std::size_t growthBytes(std::size_t keys) const;
  void plan(const World& g);
  // Plays `move` on `g`; false when it fails (the player would die, gets stuck, time runs out).
  bool play(World& g, const Move& move, std::vector<SolverKey>& keys);
  // A walk under way: the cell it heads for, what stood on the move's cell when it started, the
  // tick by which it must be done, when its way was worked out, and how long the player stood.
  struct Walk {
    int goalX = 0, goalY = 0;
    std::uint8_t object = 0;
    std::uint32_t limit = 0;
    std::uint32_t fieldTick = 0;
    bool stale = false;  // the way is to be worked out again before the next step
    int idle = 0;        // ticks in a row without a step
  };
  Walk startWalk(const World& g, const Move& move);
  // Whether the walk is over, and then whether the move was played: a pushed object has left its
  // cell and is given time to land, or the player stands on the cell (and, digging, steps aside
  // and lets the object fall).
  std::optional<bool> walkEnds(World& g, const Move& move, const Walk& walk,
                               std::vector<SolverKey>& keys);
  // The keys worth pressing now, best first and nothing last, into `choice` (room for six);
  // false when the way has gone stale and must be worked out again first.
  bool chooseKeys(const World& g, const Move& move, Walk& walk, Key* choice, int& count);
  // Plays the first of the keys that is safe, else any other safe step; false when none is, or
  // the player has stood too long.
  bool stepOn(World& g, const Key* choice, int count, Walk& walk, std::vector<SolverKey>& keys);
  // One tick with `key`, checked: false when the player dies in it or in the idle tick after.
  bool safeTick(const World& g, Key key, World& out);
  bool tick(World& g, Key key, std::vector<SolverKey>& keys);
  void markTraded(const World& g);
  bool enterable(const World& g, int x, int y) const;
  void startWay(const World& g, int x, int y, bool guarded);
  void settleNext();
  // What the way from the cell at grid byte `at` costs (kFar: there is none), settled as far as
  // that takes.
  std::uint32_t way(int at);
  // Steps from every inner cell to (x, y), all settled at once.
  void fieldFrom(const World& g, int x, int y);
  // What stepping into the cell at grid byte `at` costs a walk (after startWay).
  std::uint32_t stepCost(const World& g, int at) const;

  void restore(std::uint32_t node, World& g) const;
  const std::uint32_t* ids(std::uint32_t node) const { return ids_.at(node); }
  // What the stored positions and their tables hold.
  std::size_t memoryBytes() const;

  std::uint32_t maxTicks_;
  std::uint32_t earlyEvery_;
  std::size_t memoryLimit_;
  SearchControl& control_;
  Report scratch_;
  Guide guide_;
  WorldStore store_;
  int columns_;
  World work_, probe_, probe2_;
  BlockArray<Node> nodes_;
  BlockArray<std::uint32_t> ids_;  // per node, its columns' ids in the store
  BlockArray<SolverKey> keys_;
  std::vector<std::uint32_t> childIds_;
  // Two orders of the positions waiting, taken from as `earlyEvery` says: the most promising
  // first (fewest diamonds still wanted, then the way to the next one, then the fewest ticks),
  // and the fewest ticks first, so that a move whose worth shows only later (a stone dropped when
  // a creature passes) is tried too.
  Queue promising_, early_;
  std::uint64_t turn_ = 0;
  HashSet64 seen_;
  HashSet64 layouts_;  // what the promising order has taken
  std::vector<std::uint8_t> layout_;
  std::uint64_t arrivals_ = 0;
  std::uint64_t ticks_ = 0;

  // The node being expanded and the moves still to try from it.
  std::uint32_t current_ = kNone;
  std::vector<Move> moves_;
  std::size_t nextMove_ = 0;

  std::vector<std::uint32_t> field_;  // per grid byte: what the way to the target costs so far
  std::vector<std::uint32_t> roamed_;  // per grid byte: stamp when a creature can walk there
  std::uint32_t stamp_ = 0;
  std::vector<std::uint32_t> traded_;  // per grid byte: tradeStamp_ on a diamond worth dropping
  std::uint32_t tradeStamp_ = 0;
  // The way being worked out: the board it is worked out on, where it starts, the costs still
  // waiting in the buckets, and the first cost not yet settled.
  World wayBoard_;
  int wayStart_ = 0;
  std::size_t waiting_ = 0;
  std::uint32_t settled_ = 0;
  std::vector<std::vector<std::int32_t>> buckets_;
  std::vector<std::int32_t> queue_;

  SearchEnd end_ = SearchEnd::Running;
  std::uint32_t winner_ = kNone;
  std::vector<SolverKey> winningKeys_;
  std::uint32_t winTick_ = 0;
};
