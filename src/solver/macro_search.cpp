// A search over bigger moves than one tick: the positions it stores, the two orders it takes
// them in, and the loop that expands them. The moves themselves are planned and played in
// macro_moves.cpp.
#include "solver/macro_search.h"

#include <algorithm>
#include <cstring>

#include "game/session.h"
#include "maze/tiles.h"
#include "solver/record_pool.h"

namespace {

// Less than this and the search does not start.
constexpr std::size_t kLeastMemory = std::size_t{4} << 20;

}  // namespace

MacroSearch::MacroSearch(const World& root, std::uint32_t maxTicks, std::size_t memoryBytes,
                         std::uint32_t earlyEvery, SearchControl& control)
    : maxTicks_(maxTicks), earlyEvery_(std::max<std::uint32_t>(earlyEvery, 2)),
      memoryLimit_(memoryBytes), control_(control), guide_(root, 12),
      store_(root), columns_(root.maxX + 1), work_(root),
      ids_(static_cast<std::size_t>(root.maxX + 1)),
      childIds_(static_cast<std::size_t>(root.maxX + 1)), layout_(kGridBytes, 0),
      field_(kGridBytes, kFar), roamed_(kGridBytes, 0), traded_(kGridBytes, 0),
      buckets_(kGuarded + 2),
      queue_(kGridBytes, 0) {
  // Too little room to look ahead is no room at all: the search ends at once.
  if (memoryBytes < kLeastMemory) {
    end_ = SearchEnd::OutOfMemory;
    return;
  }
  store(kNone, {}, root);
}

std::size_t MacroSearch::memoryBytes() const {
  return store_.memoryBytes() + nodes_.memoryBytes() + ids_.memoryBytes() + keys_.memoryBytes() +
         seen_.memoryBytes() + layouts_.memoryBytes() +
         (promising_.capacity() + early_.capacity()) * sizeof(Open);
}

std::size_t MacroSearch::growthBytes(std::size_t keys) const {
  return store_.growthBytes() + nodes_.growthBytes(1) + ids_.growthBytes(1) +
         keys_.growthBytes(keys) + seen_.growthBytes() + layouts_.growthBytes() +
         openGrowth(promising_) + openGrowth(early_);
}

std::size_t MacroSearch::openGrowth(const Queue& queue) {
  return queue.size() == queue.capacity() ? grownOpen(queue) * sizeof(Open) : 0;
}

std::size_t MacroSearch::grownOpen(const Queue& queue) {
  return std::max<std::size_t>(1024, 2 * queue.capacity());
}

// As std::priority_queue with std::greater keeps its heap: the least order on top.
void MacroSearch::push(Queue& queue, const Open& open) {
  if (queue.size() == queue.capacity()) queue.reserve(grownOpen(queue));
  queue.push_back(open);
  std::push_heap(queue.begin(), queue.end(), std::greater<Open>());
}

void MacroSearch::pop(Queue& queue) {
  std::pop_heap(queue.begin(), queue.end(), std::greater<Open>());
  queue.pop_back();
}

void MacroSearch::restore(std::uint32_t i, World& g) const {
  const Node& n = nodes_[i];
  store_.restore(g, ids(i));
  restoreFlags(g, n.flags);
  g.ticksRun = n.tick;
  if (n.random != WorldStore::kNoRandom) store_.restoreRandom(g, n.random);
}

MacroSearch::~MacroSearch() = default;

void MacroSearch::store(std::uint32_t parent, const std::vector<SolverKey>& keys, const World& g) {
  std::uint64_t h = mixHash(0, g.playerX | g.playerY << 8 | std::uint64_t{g.diamondsCollected} << 16 |
                                   std::uint64_t{g.doorOpen} << 32);
  h = mixHash(h, (g.stepRight ? 1 : 0) | (g.stepLeft ? 2 : 0) | (g.stepUp ? 4 : 0) |
                     (g.stepDown ? 8 : 0));
  const std::size_t area = static_cast<std::size_t>(Grid::index(g.maxX, g.maxY) + 1);
  for (const Grid* layer : {&g.cells, &g.motion})
    h = mixHash(h, hashBytes(layer->bytes.data(), area, 7));
  if (seen_.contains(h)) return;
  if (memoryBytes() + growthBytes(keys.size()) > memoryLimit_) {
    end_ = SearchEnd::OutOfMemory;
    return;
  }
  seen_.insert(h);

  std::uint32_t diamonds = 0, butterflies = 0, stones = 0;
  bool magic = false, lava = false;
  for (int x = 1; x <= g.maxX - 1; ++x)
    for (int y = 1; y <= g.maxY - 1; ++y) switch (g.cells.at(x, y)) {
        case tile::Diamond: ++diamonds; break;
        case tile::Butterfly:
        case tile::HitButterfly:
        case tile::BurstingButterfly: ++butterflies; break;
        case tile::Stone: ++stones; break;
        case tile::MagicWall: magic = true; break;
        case tile::Lava:
        case tile::LavaSeed: lava = true; break;
        default: break;
      }
  const std::uint32_t i = static_cast<std::uint32_t>(nodes_.size());
  Node n{parent, static_cast<std::uint32_t>(keys.size()), keys_.size(), captureFlags(g),
         g.ticksRun, WorldStore::kNoRandom};
  for (const SolverKey& key : keys) *keys_.append() = key;
  store_.capture(g, parent == kNone ? nullptr : ids(parent), childIds_.data());
  // The generator matters only while there is lava to draw for; lava never comes back.
  if (lava)
    n.random = store_.captureRandom(g.random, parent == kNone ? WorldStore::kNoRandom
                                                              : nodes_[parent].random);
  *nodes_.append() = n;
  std::copy(childIds_.begin(), childIds_.end(), ids_.append());
  control_.states.fetch_add(1, std::memory_order_relaxed);

  // The estimate from the cell the player is about to stand on.
  probe_ = g;
  int px = 0, py = 0;
  comingCell(g, px, py);
  probe_.playerX = static_cast<std::uint8_t>(px);
  probe_.playerY = static_cast<std::uint8_t>(py);
  const Estimate e =
      guide_.estimate(probe_, diamonds + 9 * butterflies + (magic ? stones : 0), lava);
  const std::uint64_t tick = std::min<std::uint32_t>(g.ticksRun, 0xFFFF);
  const std::uint64_t arrival = arrivals_++ & 0xFFFFFFFFu;
  push(early_, {tick << 32 | arrival, i});
  // Positions that differ only in where the creatures are and what is under way go into the
  // promising order once: the first of them stands for all, the early order has the rest.
  std::memcpy(layout_.data(), g.cells.bytes.data(), area);
  for (std::size_t at = 0; at < area; ++at)
    switch (layout_[at]) {
      case tile::Butterfly:
      case tile::HitButterfly:
      case tile::Devil: layout_[at] = tile::Empty; break;
      default: break;
    }
  const std::uint64_t layout = mixHash(
      hashBytes(layout_.data(), area, 11),
      std::uint64_t(px) | std::uint64_t(py) << 8 | std::uint64_t{g.diamondsCollected} << 16 |
          std::uint64_t{g.doorOpen} << 32);
  if (layouts_.insert(layout))
    push(promising_, {std::uint64_t{std::min<std::uint32_t>(e.level, 0xFFFF)} << 48 |
                          std::uint64_t{std::min<std::uint32_t>(e.walk, 0xFFFF)} << 32 |
                          tick << 16 | (arrival & 0xFFFF),
                      i});
}

SearchEnd MacroSearch::run(std::uint64_t ticks) {
  const std::uint64_t until = ticks_ + ticks;
  World& g = work_;
  while (end_ == SearchEnd::Running) {
    if (control_.shouldStop()) return end_ = SearchEnd::Stopped;
    if (current_ == kNone) {
      // One from the early order in every `earlyEvery`, the rest from the promising one, passing
      // over what the other order took already.
      Queue& queue =
          (turn_++ % earlyEvery_) != earlyEvery_ - 1 || early_.empty() ? promising_ : early_;
      while (!queue.empty() && nodes_[queue.front().node].expanded) pop(queue);
      if (queue.empty()) {
        if (promising_.empty() && early_.empty()) return end_ = SearchEnd::Exhausted;
        continue;
      }
      current_ = queue.front().node;
      pop(queue);
      nodes_[current_].expanded = true;
      restore(current_, g);
      plan(g);
    }
    if (nextMove_ >= moves_.size()) {
      current_ = kNone;
      continue;
    }
    const Move move = moves_[nextMove_++];
    restore(current_, g);
    std::vector<SolverKey> keys;
    const bool played = play(g, move, keys);
    if (gameWon(g)) {
      winner_ = current_;
      winningKeys_ = std::move(keys);
      winTick_ = g.ticksRun;
      if (control_.stopOnWin) control_.stop = true;
      return end_ = SearchEnd::Won;
    }
    if (played) store(current_, keys, g);
    if (ticks_ >= until) break;
  }
  return end_;
}

std::vector<SolverKey> MacroSearch::winningInput() const {
  if (winner_ == kNone) return {};
  std::vector<std::uint32_t> path;
  for (std::uint32_t i = winner_; i != kNone; i = nodes_[i].parent) path.push_back(i);
  std::vector<SolverKey> input;
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    for (std::uint32_t k = 0; k < nodes_[*it].keyCount; ++k)
      input.push_back(keys_[nodes_[*it].firstKey + k]);
  input.insert(input.end(), winningKeys_.begin(), winningKeys_.end());
  return input;
}
