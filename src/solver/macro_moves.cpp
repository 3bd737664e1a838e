// The macro search's moves: the way a walk takes, which moves are worth trying from a position,
// and playing one tick by tick through the game's own rules.
#include "solver/macro_search.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "game/session.h"
#include "maze/tiles.h"
#include "rules/player.h"
#include "rules/scan.h"
#include "rules/step.h"

namespace {

constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Key kKeys[4] = {Key::Right, Key::Left, Key::Down, Key::Up};
// What one kind of move may take at most from a position.
constexpr std::size_t kDiamonds = 4, kDrops = 8, kPushes = 2, kDigs = 3;
// Ticks a dropped object is given to land.
constexpr int kLanding = 12;
// How many ticks a walk goes by one working out of its way.
constexpr std::uint32_t kFieldTicks = 4;

bool inner(const World& g, int x, int y) {
  return x >= 1 && x <= g.maxX - 1 && y >= 1 && y <= g.maxY - 1;
}

bool fallsWhenFreed(std::uint8_t code) {
  return code == tile::Stone || code == tile::Diamond || code == tile::Bomb;
}

// Whether anything that walks, spreads or burns is within two cells of the player, or anything
// that falls within three cells above it and two to a side.
bool dangerNear(const World& g) {
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -3; dy <= 2; ++dy) switch (g.cells.at(g.playerX + dx, g.playerY + dy)) {
        case tile::Empty:
        case tile::Wall:
        case tile::Grass:
        case tile::BorderWall:
        case tile::Player:
        case tile::ExitDoor:
        case tile::MagicWall:
        case tile::None: break;
        // What falls can only hurt from above.
        case tile::Stone:
        case tile::Diamond:
        case tile::Bomb:
          if (dy < 0) return true;
          break;
        default: return true;
      }
  return false;
}

// Whether an object pushed over a cell holding `below` drops: into space, onto a creature, into
// a magic wall.
bool dropsOnto(std::uint8_t below) {
  switch (below) {
    case tile::Empty:
    case tile::Butterfly:
    case tile::HitButterfly:
    case tile::Devil:
    case tile::MagicWall: return true;
    default: return false;
  }
}

}  // namespace

// Marks the diamonds worth more dropped than collected: below one, past grass and space, a magic
// wall with a butterfly or devil under it, which the stone it turns into would crush.
void MacroSearch::markTraded(const World& g) {
  ++tradeStamp_;
  for (int x = 1; x <= g.maxX - 1; ++x) {
    // Only a column with a magic wall in it has any.
    if (!std::memchr(g.cells.bytes.data() + Grid::index(x, 1), tile::MagicWall,
                     static_cast<std::size_t>(g.maxY - 1)))
      continue;
    // What lies below the cell at hand, going down through space (and grass, for the wall).
    bool creatureBelow = false, wallBelow = false;
    for (int y = g.maxY - 1; y >= 1; --y) {
      const std::uint8_t code = g.cells.at(x, y);
      if (code == tile::Diamond && wallBelow) traded_[Grid::index(x, y)] = tradeStamp_;
      const bool creature = code == tile::Butterfly || code == tile::Devil;
      wallBelow = code == tile::MagicWall ? creatureBelow
                  : (code == tile::Empty || code == tile::Grass) ? wallBelow
                                                                 : false;
      creatureBelow = creature || (code == tile::Empty && creatureBelow);
    }
  }
}

// Cells a walk may step into: the player's cells but for the closed door (a player who crosses it
// leaves an empty cell behind, which a stone may fall into and block for good) and the diamonds
// worth more dropped.
bool MacroSearch::enterable(const World& g, int x, int y) const {
  if (!g.doorOpen && x == g.doorX && y == g.doorY) return false;
  if (traded_[Grid::index(x, y)] == tradeStamp_) return false;
  return admitsStep(g, x, y);
}

// Starts working out what the way from every inner cell to (x, y) costs over cells the player can
// enter, on the board as it is now. A step costs 1; with `guarded`, one that digs into the space
// a creature walks in (and lets it out) costs kGuarded, so walks leave the creatures' rooms shut
// until the way through one is the only way. The costs are settled nearest first (Dijkstra over
// a ring of buckets: no step costs more than kGuarded), and only as far as `way` asks: a walk
// asks about the cells around the player, who is mostly much nearer than the far side.
void MacroSearch::startWay(const World& g, int x, int y, bool guarded) {
  wayBoard_ = g;
  const int area = Grid::index(g.maxX, g.maxY) + 1;
  std::fill(field_.begin(), field_.begin() + area, kFar);
  ++stamp_;
  if (guarded) {
    // Where the creatures can walk: the empty space around each of them.
    int tail = 0;
    for (const std::uint8_t creature : {tile::Butterfly, tile::HitButterfly, tile::Devil})
      for (scan::Sweep s(g.cells, creature, 1, g.maxY - 1, 1, g.maxX - 1,
                         scan::Order::TopRowFirst);
           s.next();) {
        roamed_[Grid::index(s.x(), s.y())] = stamp_;
        queue_[tail++] = Grid::index(s.x(), s.y());
      }
    for (int head = 0; head < tail; ++head) {
      const int at = queue_[head];
      for (const auto& s : kSteps) {
        const int nx = at / kGridRows + s[0], ny = at % kGridRows + s[1];
        if (!inner(g, nx, ny)) continue;
        const int next = Grid::index(nx, ny);
        if (roamed_[next] == stamp_ || g.cells.bytes[next] != tile::Empty) continue;
        roamed_[next] = stamp_;
        queue_[tail++] = next;
      }
    }
  }
  markTraded(g);
  for (auto& bucket : buckets_) bucket.clear();
  wayStart_ = Grid::index(x, y);
  field_[wayStart_] = 0;
  buckets_[0].push_back(wayStart_);
  waiting_ = 1;
  settled_ = 0;
}

// The cells whose way costs `settled_`; after it, every cost below settled_ + 1 is final.
void MacroSearch::settleNext() {
  const World& g = wayBoard_;
  std::vector<std::int32_t>& bucket = buckets_[settled_ % buckets_.size()];
  for (std::size_t k = 0; k < bucket.size(); ++k) {
    const int at = bucket[k];
    --waiting_;
    if (field_[at] != settled_) continue;  // reached more cheaply since
    const std::uint32_t through = settled_ + (at == wayStart_ ? 1 : stepCost(g, at));
    const int cx = at / kGridRows, cy = at % kGridRows;
    for (const auto& s : kSteps) {
      const int nx = cx + s[0], ny = cy + s[1];
      if (!inner(g, nx, ny) || !enterable(g, nx, ny)) continue;
      const int next = Grid::index(nx, ny);
      if (field_[next] <= through) continue;
      field_[next] = through;
      buckets_[through % buckets_.size()].push_back(next);
      ++waiting_;
    }
  }
  bucket.clear();
  ++settled_;
}

std::uint32_t MacroSearch::way(int at) {
  // Only the start and the cells a walk may enter are ever reached.
  if (at != wayStart_ && !enterable(wayBoard_, at / kGridRows, at % kGridRows)) return kFar;
  while (waiting_ > 0 && field_[at] >= settled_) settleNext();
  return field_[at];
}

void MacroSearch::fieldFrom(const World& g, int x, int y) {
  startWay(g, x, y, false);
  while (waiting_ > 0) settleNext();
}

std::uint32_t MacroSearch::stepCost(const World& g, int at) const {
  if (g.cells.bytes[at] != tile::Grass) return 1;
  for (const int step : {kGridRows, -kGridRows, 1, -1})
    if (roamed_[at + step] == stamp_) return kGuarded;
  return 1;
}

bool MacroSearch::safeTick(const World& g, Key key, World& out) {
  out = g;
  step(out, scratch_, Input::ofKey(key));
  scratch_.clear();
  ++ticks_;
  if (gameWon(out)) return true;
  if (!out.playerAlive || out.gameOver) return false;
  // One tick on without a key: a stone that starts to fall now lands then. Only with something
  // near the player that could hurt it by then.
  if (!dangerNear(out)) return true;
  probe2_ = out;
  step(probe2_, scratch_);
  scratch_.clear();
  ++ticks_;
  return gameWon(probe2_) || (probe2_.playerAlive && !probe2_.gameOver);
}

bool MacroSearch::tick(World& g, Key key, std::vector<SolverKey>& keys) {
  if (!safeTick(g, key, probe_)) return false;
  g = probe_;
  if (key != Key::Other) keys.push_back({g.ticksRun, key});
  return true;
}

// Walk to the cell, or for a push to the cell beside the object, then press toward it.
MacroSearch::Walk MacroSearch::startWalk(const World& g, const Move& move) {
  Walk walk;
  walk.goalX = move.kind == Kind::Push ? move.x - move.dx : move.x;
  walk.goalY = move.y;
  walk.object = g.cells.at(move.x, move.y);
  int x = 0, y = 0;
  comingCell(g, x, y);
  startWay(g, walk.goalX, walk.goalY, true);
  walk.fieldTick = g.ticksRun;
  std::uint32_t steps = 100;
  for (const auto& s : kSteps) {
    if (!inner(g, x + s[0], y + s[1])) continue;
    const std::uint32_t cost = way(Grid::index(x + s[0], y + s[1]));
    if (cost != kFar) steps = std::min<std::uint32_t>(steps, cost + 1u);
  }
  walk.limit = g.ticksRun + 40 + 3 * steps;
  return walk;
}

std::optional<bool> MacroSearch::walkEnds(World& g, const Move& move, const Walk& walk,
                                          std::vector<SolverKey>& keys) {
  if (move.kind == Kind::Push) {
    if (g.cells.at(move.x, move.y) == walk.object) return std::nullopt;
    // Let a dropped object land, so that what it does shows in the position: an open vault,
    // a burst, a transmuted diamond. The player stands still as long as that is safe.
    for (int i = 0; i < move.ticks && g.ticksRun < maxTicks_; ++i)
      if (!tick(g, Key::Other, keys)) break;
    return true;
  }
  if (g.playerX != move.x || g.playerY != move.y) return std::nullopt;
  if (move.kind == Kind::Walk) return true;
  // Dug: step aside, out from under the object, and let it fall.
  bool aside = false;
  for (Key key : {Key::Left, Key::Right})
    if (enterable(g, move.x + (key == Key::Left ? -1 : 1), move.y) && tick(g, key, keys)) {
      aside = true;
      break;
    }
  if (!aside) return false;
  for (int i = 0; i < move.ticks + 1 && g.ticksRun < maxTicks_; ++i)
    if (!tick(g, Key::Other, keys)) break;
  return true;
}

bool MacroSearch::chooseKeys(const World& g, const Move& move, Walk& walk, Key* choice,
                             int& count) {
  int x = 0, y = 0;
  comingCell(g, x, y);
  if (move.kind == Kind::Push && x == walk.goalX && y == walk.goalY) {
    choice[count++] = move.dx > 0 ? Key::Right : Key::Left;
  } else {
    // The way is worked out afresh every few ticks, and at once when its next cell is taken.
    if (walk.stale || g.ticksRun >= walk.fieldTick + kFieldTicks) {
      startWay(g, walk.goalX, walk.goalY, true);
      walk.fieldTick = g.ticksRun;
      walk.stale = false;
    }
    // The steps that bring the player nearer, nearest first.
    int order[4] = {0, 1, 2, 3};
    std::uint32_t dist[4];
    for (int d = 0; d < 4; ++d) {
      const int nx = x + kSteps[d][0], ny = y + kSteps[d][1];
      const int at = Grid::index(nx, ny);
      const std::uint32_t cost = inner(g, nx, ny) ? way(at) : kFar;
      dist[d] = cost != kFar ? cost + stepCost(g, at) : kFar;
    }
    std::sort(order, order + 4, [&](int a, int b) { return dist[a] < dist[b]; });
    const int nextX = x + kSteps[order[0]][0], nextY = y + kSteps[order[0]][1];
    if (g.ticksRun != walk.fieldTick && (dist[order[0]] == kFar ||
                                         (!enterable(g, nextX, nextY) &&
                                          !(nextX == walk.goalX && nextY == walk.goalY)))) {
      walk.stale = true;  // again, from the board as it is now
      return false;
    }
    for (int d : order)
      if (dist[d] != kFar && dist[d] == dist[order[0]]) choice[count++] = kKeys[d];
  }
  choice[count++] = Key::Other;
  return true;
}

bool MacroSearch::stepOn(World& g, const Key* choice, int count, Walk& walk,
                         std::vector<SolverKey>& keys) {
  bool moved = false;
  for (int i = 0; i < count && !moved; ++i) {
    if (!tick(g, choice[i], keys)) continue;
    moved = true;
    walk.idle = choice[i] == Key::Other ? walk.idle + 1 : 0;
  }
  // Nothing safe but stepping aside: any other step that keeps the player alive.
  for (int d = 0; d < 4 && !moved; ++d) {
    if (std::find(choice, choice + count, kKeys[d]) != choice + count) continue;
    moved = tick(g, kKeys[d], keys);
  }
  return moved && walk.idle <= 12;
}

bool MacroSearch::play(World& g, const Move& move, std::vector<SolverKey>& keys) {
  if (move.kind == Kind::Wait) {
    for (int i = 0; i < move.ticks; ++i) {
      if (g.ticksRun >= maxTicks_ || !tick(g, Key::Other, keys)) return false;
      if (gameWon(g)) return true;
    }
    return true;
  }
  Walk walk = startWalk(g, move);
  while (true) {
    if (gameWon(g)) return true;
    if (const std::optional<bool> played = walkEnds(g, move, walk, keys)) return *played;
    if (g.ticksRun >= walk.limit || g.ticksRun >= maxTicks_ || control_.shouldStop()) return false;
    Key choice[6];
    int count = 0;
    if (!chooseKeys(g, move, walk, choice, count)) continue;
    if (!stepOn(g, choice, count, walk, keys)) return false;
  }
}

void MacroSearch::plan(const World& g) {
  moves_.clear();
  nextMove_ = 0;
  int px = 0, py = 0;
  comingCell(g, px, py);
  // Where the player can walk from here, and how far.
  fieldFrom(g, px, py);
  struct Pick {
    std::uint32_t distance;
    Move move;
  };
  std::vector<Pick> diamonds, drops, pushes, digs;
  for (int x = 1; x <= g.maxX - 1; ++x)
    for (int y = 1; y <= g.maxY - 1; ++y) {
      const std::uint32_t d = field_[Grid::index(x, y)];
      if (d == kFar) continue;
      const std::uint8_t code = g.cells.at(x, y);
      if (code == tile::ExitDoor && g.doorOpen) {
        moves_.push_back({Kind::Walk, x, y});
        return;  // the way to the door is open: nothing else is worth trying first
      }
      if (code == tile::Diamond && traded_[Grid::index(x, y)] != tradeStamp_)
        diamonds.push_back({d, {Kind::Walk, x, y}});
      if (code == tile::Grass && fallsWhenFreed(g.cells.at(x, y - 1))) {
        // Where the object goes once the player has dug the cell and stepped away.
        int below = y + 1;
        while (below < g.maxY && g.cells.at(x, below) == tile::Empty) ++below;
        const std::uint8_t onto = g.cells.at(x, below);
        if (dropsOnto(onto) || onto == tile::Bomb)
          drops.push_back({d, {Kind::Dig, x, y, 0, kLanding}});
        else
          digs.push_back({d, {Kind::Walk, x, y}});
      }
      for (int dx : {1, -1}) {
        const int ox = x + dx;
        const std::uint8_t object = g.cells.at(ox, y);
        if ((object != tile::Stone && object != tile::Bomb) || !inner(g, ox, y)) continue;
        if (dx > 0 ? ox >= g.maxX - 1 : ox <= 0) continue;
        if (g.cells.at(ox + dx, y) != tile::Empty || g.cells.at(ox, y + 1) == tile::Empty)
          continue;
        // A push that drops the object (down a shaft, onto a creature, a bomb, a magic wall) is
        // what opens a room; those are all worth a try, other pushes only near by.
        if (dropsOnto(g.cells.at(ox + dx, y + 1)))
          drops.push_back({d, {Kind::Push, ox, y, dx, kLanding}});
        else
          pushes.push_back({d, {Kind::Push, ox, y, dx}});
      }
    }
  auto take = [&](std::vector<Pick>& picks, std::size_t most) {
    std::stable_sort(picks.begin(), picks.end(),
                     [](const Pick& a, const Pick& b) { return a.distance < b.distance; });
    for (std::size_t i = 0; i < picks.size() && i < most; ++i) moves_.push_back(picks[i].move);
  };
  take(diamonds, kDiamonds);
  take(drops, kDrops);
  take(pushes, kPushes);
  take(digs, kDigs);
  // A push may need its moment (a creature passing below): walking to the cell beside the object
  // is a move of its own, and standing there the player may wait a little.
  bool besideObject = false;
  for (const auto& [picks, most] : {std::pair{&drops, kDrops}, std::pair{&pushes, kPushes}})
    for (std::size_t i = 0; i < picks->size() && i < most; ++i) {
      const Pick& p = (*picks)[i];
      if (p.distance == 0) {
        besideObject = true;
        continue;
      }
      moves_.push_back({Kind::Walk, p.move.x - p.move.dx, p.move.y});
    }
  if (besideObject) moves_.push_back({Kind::Wait, 0, 0, 0, 2});
  moves_.push_back({Kind::Wait, 0, 0, 0, 6});
  moves_.push_back({Kind::Wait, 0, 0, 0, 30});
}
