// One best-first search over the game's states.
#include "solver/search.h"

#include <algorithm>
#include <cstring>

#include "game/session.h"
#include "maze/tiles.h"
#include "rules/player.h"
#include "rules/step.h"

namespace {
// Nothing first, so that of two equally promising moves the one that waits comes first. Escape is
// never pressed: it kills the player, and only a living player can step onto the door.
constexpr Key kMoves[] = {Key::Other, Key::Right, Key::Left, Key::Down, Key::Up};

// A key that leaves a standing player standing, with nothing else changed, gives the same state
// as no key: the cell ahead is one the player can neither enter nor push. Only in a world at
// rest: the step is planned at the end of the tick, and by then a blast may have opened the cell
// (fire goes out, a burst turns a wall into a diamond), a creature may have left it or lava may
// have set into diamonds.
bool keyDoesNothing(const World& g, bool resting, Key key) {
  if (key == Key::Other || !resting || !NoStepFlags(g) || g.pushWaiting) return false;
  int x = g.playerX, y = g.playerY;
  switch (key) {
    case Key::Right: ++x; break;
    case Key::Left: --x; break;
    case Key::Down: ++y; break;
    case Key::Up: --y; break;
    default: return false;
  }
  // A stone or a bomb ahead may be pushed.
  const std::uint8_t code = g.cells.at(x, y);
  return !entersWithoutPush(code) && code != tile::Stone && code != tile::Bomb;
}

}  // namespace

Search::Search(const World& root, const SearchOptions& options, SearchControl& control)
    : options_(options), control_(control), work_(root), columns_(root.maxX + 1),
      store_(root), guide_(root, options.wallCost), novelty_(root), childIds_(static_cast<std::size_t>(root.maxX + 1)) {
  if (options_.mergeDugCells) dugCells_ = std::make_unique<DugCellKey>(root);
  table_.assign(std::size_t{1} << 16, 0);
  if (!makeRoom()) {
    end_ = SearchEnd::OutOfMemory;
    return;
  }
  store(kNone, Key::Other);
}

Search::~Search() = default;

std::size_t Search::memoryBytes() const {
  const std::size_t blockBytes =
      (kBlockMask + 1) * (sizeof(Node) + sizeof(std::uint32_t) * static_cast<std::size_t>(columns_));
  return nodeBlocks_.size() * blockBytes + table_.capacity() * sizeof(std::uint32_t) +
         open_.capacity() * sizeof(Open) + store_.memoryBytes() + novelty_.memoryBytes();
}

// Makes room for one more node, keeping within the memory limit; false when it cannot.
bool Search::makeRoom() {
  const std::size_t limit = options_.memoryBytes;
  // Room for what the column store may add with the node, growing tables included, on top of
  // whatever grows here first: each check below counts it too.
  std::size_t used = memoryBytes() + store_.growthBytes();
  if (used > limit) return false;
  if ((count_ & kBlockMask) == 0 && (count_ >> kBlockShift) == nodeBlocks_.size()) {
    const std::size_t more = (kBlockMask + 1) * (sizeof(Node) + 4 * std::size_t(columns_));
    if (used + more > limit) return false;
    nodeBlocks_.push_back(std::make_unique<Node[]>(kBlockMask + 1));
    idBlocks_.push_back(std::make_unique<std::uint32_t[]>((kBlockMask + 1) * std::size_t(columns_)));
    used += more;
  }
  if ((count_ + 1) * 2 > table_.size()) {
    // Both tables are held while the entries move over.
    if (used + table_.size() * 2 * sizeof(std::uint32_t) > limit) return false;
    std::vector<std::uint32_t> table(table_.size() * 2, 0);
    const std::size_t mask = table.size() - 1;
    for (std::uint32_t i = 0; i < count_; ++i) {
      std::size_t at = node(i).hash & mask;
      while (table[at]) at = (at + 1) & mask;
      table[at] = i + 1;
    }
    table_.swap(table);
    used = memoryBytes() + store_.growthBytes();
  }
  if (open_.size() == open_.capacity()) {
    const std::size_t grown = std::max<std::size_t>(1024, open_.capacity() * 2);
    if (used + grown * sizeof(Open) > limit) return false;
    open_.reserve(grown);
  }
  return true;
}

bool Search::known(const Node& n, const std::uint32_t* ids) const {
  const std::size_t mask = table_.size() - 1;
  for (std::size_t at = n.hash & mask; table_[at]; at = (at + 1) & mask) {
    const std::uint32_t i = table_[at] - 1;
    const Node& other = node(i);
    if (other.hash != n.hash || other.check != n.check || !(other.flags == n.flags) ||
        other.random != n.random)
      continue;
    if (dugCells_) return true;
    if (std::memcmp(this->ids(i), ids, sizeof(std::uint32_t) * std::size_t(columns_)) == 0)
      return true;
  }
  return false;
}

bool Search::store(std::uint32_t parent, Key key) {
  std::uint32_t* ids = childIds_.data();
  store_.capture(work_, parent == kNone ? nullptr : this->ids(parent), ids);
  Node n;
  n.parent = parent;
  n.tick = work_.ticksRun;
  n.key = key;
  n.flags = captureFlags(work_);
  n.random = WorldStore::kNoRandom;
  const Tally tally = tallyColumns(store_, ids, columns_);
  // Before the first tick nothing has been planned yet, so the start is never at rest.
  n.resting = parent != kNone && !tally.restless;
  // The generator matters only while there is lava to draw for; lava never comes back.
  if (tally.lava)
    n.random = store_.captureRandom(
        work_.random, parent == kNone ? WorldStore::kNoRandom : node(parent).random);
  std::uint32_t most = 0;
  if (!work_.doorOpen && tally.mostDiamonds(most) &&
      work_.diamondsCollected + most < work_.diamondsToCollect)
    return false;

  std::uint64_t h = 0, check = 0;
  if (dugCells_) {
    dugCells_->hash(work_, h, check);
  } else {
    for (int x = 0; x < columns_; ++x) h = mixHash(h, ids[x]);
  }
  std::uint64_t flagWords[2];
  std::memcpy(flagWords, &n.flags, sizeof flagWords);
  static_assert(sizeof(WorldFlags) == sizeof flagWords);
  for (std::uint64_t w : {flagWords[0], flagWords[1], std::uint64_t{n.random}}) {
    h = mixHash(h, w);
    check = mixHash(check, w);
  }
  n.hash = h;
  n.check = check;
  if (known(n, ids)) return false;

  const std::uint32_t i = count_++;
  node(i) = n;
  std::memcpy(const_cast<std::uint32_t*>(this->ids(i)), ids,
              sizeof(std::uint32_t) * std::size_t(columns_));
  const std::size_t mask = table_.size() - 1;
  std::size_t at = h & mask;
  while (table_[at]) at = (at + 1) & mask;
  table_[at] = i + 1;

  if (options_.breadthFirst) {
    open_.push_back({std::uint64_t{n.tick} << 32 | (arrivals_++ & 0xFFFFFFFFu), i});
    std::push_heap(open_.begin(), open_.end(), std::greater<Open>());
    ++unreported_;
    return true;
  }
  const Estimate e = guide_.estimate(work_, tally.hopedDiamonds(), tally.lava > 0);
  const std::uint64_t level = std::min<std::uint32_t>(e.level, 0xFFFF);
  const bool novel = novelty_.novel(work_, static_cast<std::uint32_t>(level));
  const std::uint64_t order = level << 48 | std::uint64_t{novel ? 0u : 1u} << 47 |
                              std::uint64_t{e.walk} << 32 | (arrivals_++ & 0xFFFFFFFFu);
  open_.push_back({order, i});
  std::push_heap(open_.begin(), open_.end(), std::greater<Open>());
  ++unreported_;
  return true;
}

void Search::restore(std::uint32_t i) {
  const Node& n = node(i);
  store_.restore(work_, ids(i));
  restoreFlags(work_, n.flags);
  work_.ticksRun = n.tick;
  if (n.random != WorldStore::kNoRandom) store_.restoreRandom(work_, n.random);
}

SearchEnd Search::run(std::uint64_t expansions) {
  if (end_ != SearchEnd::Running) return end_;
  for (std::uint64_t done = 0; done < expansions; ++done) {
    if ((done & 15) == 0) {
      control_.states.fetch_add(unreported_, std::memory_order_relaxed);
      unreported_ = 0;
      if (control_.shouldStop()) return end_ = SearchEnd::Stopped;
    }
    if (open_.empty()) return end_ = SearchEnd::Exhausted;
    std::pop_heap(open_.begin(), open_.end(), std::greater<Open>());
    const std::uint32_t parent = open_.back().node;
    open_.pop_back();
    // A win through this state would take no fewer ticks than one known already.
    if (node(parent).tick + 1 >= control_.tickBound.load(std::memory_order_relaxed)) continue;
    if (node(parent).tick >= options_.maxTicks) {
      cutByTicks_ = true;
      continue;
    }
    // A player who stands in a world at rest and presses nothing finds the same state again.
    const bool resting = node(parent).resting;
    const bool idle = resting && playerStands(node(parent).flags);
    for (Key key : kMoves) {
      if (key == Key::Other && idle) continue;
      restore(parent);
      if (keyDoesNothing(work_, resting, key)) continue;
      step(work_, scratch_, Input::ofKey(key));
      scratch_.clear();  // nobody looks at what a searched tick reported
      ++examined_;
      if (gameWon(work_)) {
        winner_ = parent;
        winningKey_ = key;
        winTick_ = work_.ticksRun;
        if (control_.stopOnWin) control_.stop = true;
        return end_ = SearchEnd::Won;
      }
      if (!work_.playerAlive || work_.gameOver) continue;
      if (!makeRoom()) return end_ = SearchEnd::OutOfMemory;
      store(parent, key);
    }
  }
  control_.states.fetch_add(unreported_, std::memory_order_relaxed);
  unreported_ = 0;
  return end_;
}

std::vector<SolverKey> Search::winningInput() const {
  std::vector<SolverKey> input;
  if (winner_ == kNone) return input;
  if (winningKey_ != Key::Other) input.push_back({winTick_, winningKey_});
  for (std::uint32_t i = winner_; i != kNone && node(i).parent != kNone; i = node(i).parent)
    if (node(i).key != Key::Other) input.push_back({node(i).tick, node(i).key});
  std::reverse(input.begin(), input.end());
  return input;
}
