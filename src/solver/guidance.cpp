// What the search knows about a maze beyond its rules.
#include "solver/guidance.h"

#include <algorithm>
#include <cstring>

#include "maze/tiles.h"
#include "rules/player.h"

namespace {

// Cells the player can walk into, ignoring for the estimate that a falling object may have
// claimed an Empty one for a moment; the player's own cell counts too.
bool walkable(std::uint8_t code) { return entersWithoutPush(code) || code == tile::Player; }

bool inner(const World& g, int x, int y) {
  return x >= 1 && x <= g.maxX - 1 && y >= 1 && y <= g.maxY - 1;
}

// A stone that may still fall to (x, y): above it, with only Empty or Grass between.
bool stoneAbove(const World& g, int x, int y) {
  for (int above = y - 1; above >= 1; --above) {
    const std::uint8_t code = g.cells.at(x, above);
    if (code == tile::Stone) return true;
    if (code != tile::Empty && code != tile::Grass) return false;
  }
  return false;
}

constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The same steps as offsets in the grid's bytes. From an inner cell they never leave the grid.
constexpr int kOffsets[4] = {kGridRows, -kGridRows, 1, -1};

}  // namespace

Guide::Guide(const World& shape, std::uint32_t wallCost)
    : wallCost_(wallCost), inner_(kGridBytes, 0), seen_(kGridBytes, 0), dist_(kGridBytes, 0),
      queue_(kGridBytes, 0), kinds_(kGridBytes, 0), field_(kGridBytes, kNoWalk),
      buckets_(wallCost + 1) {
  for (int x = 1; x <= shape.maxX - 1; ++x)
    for (int y = 1; y <= shape.maxY - 1; ++y) inner_[Grid::index(x, y)] = 1;
}

Estimate Guide::estimate(const World& g, std::uint32_t hoped, bool lava) {
  const int needed = g.doorOpen ? 0 : int(g.diamondsToCollect) - int(g.diamondsCollected);
  if (lava && needed > 0) hoped += lavaHope(g);
  ++stamp_;
  int head = 0, tail = 0;
  const int start = Grid::index(g.playerX, g.playerY);
  seen_[start] = stamp_;
  dist_[start] = 0;
  queue_[tail++] = start;
  int available = 0;
  std::uint32_t nearest = 0;
  bool found = false;
  const int door = Grid::index(g.doorX, g.doorY);
  while (head < tail) {
    const int at = queue_[head++];
    if (needed > 0) {
      if (g.cells.bytes[at] == tile::Diamond) {
        if (!found) nearest = dist_[at];
        found = true;
        ++available;
      }
    } else if (at == door) {
      return {0, dist_[at]};
    }
    for (const int step : kOffsets) {
      // Only the player's own cell may lie on the border ring, next to the grid's edge.
      const int next = at + step;
      if (next < 0 || next >= kGridBytes || !inner_[next] || seen_[next] == stamp_) continue;
      // The door's cell counts as reached even when something lies on it for now.
      if (!walkable(g.cells.bytes[next]) && !(needed <= 0 && next == door)) continue;
      seen_[next] = stamp_;
      dist_[next] = static_cast<std::uint16_t>(dist_[at] + 1);
      queue_[tail++] = next;
    }
  }
  if (needed <= 0) return {0, kNoWalk / 2 + std::min(kNoWalk / 2, wayThrough(g, true))};
  const std::uint32_t missing = static_cast<std::uint32_t>(std::max(0, needed - available));
  const std::uint32_t unhoped = static_cast<std::uint32_t>(std::max(0, needed - int(hoped)));
  return {2 * (static_cast<std::uint32_t>(needed) + missing) + unhoped,
          found ? std::min(nearest, kNoWalk)
                : kNoWalk / 2 + std::min(kNoWalk / 2, wayThrough(g, false))};
}

// The diamonds lava may become: every cell it can spread to, when all of them together are too few
// to turn it into stones (more than three fifths of the inner cells); otherwise none. So lava
// that breaks out of its pocket is no hope, however fast it grows.
std::uint32_t Guide::lavaHope(const World& g) {
  ++stamp_;
  int tail = 0;
  for (int x = 1; x <= g.maxX - 1; ++x)
    for (int y = 1; y <= g.maxY - 1; ++y) {
      const int at = Grid::index(x, y);
      if (g.cells.bytes[at] != tile::Lava) continue;
      seen_[at] = stamp_;
      queue_[tail++] = at;
    }
  for (int head = 0; head < tail; ++head) {
    const int at = queue_[head];
    const int x = at / kGridRows, y = at % kGridRows;
    for (const auto& s : kSteps) {
      const int nx = x + s[0], ny = y + s[1];
      if (!inner(g, nx, ny)) continue;
      const int next = Grid::index(nx, ny);
      const std::uint8_t code = g.cells.bytes[next];
      if (seen_[next] == stamp_ || (code != tile::Empty && code != tile::Grass)) continue;
      seen_[next] = stamp_;
      queue_[tail++] = next;
    }
  }
  const int inside = (g.maxX - 1) * (g.maxY - 1);
  return 5 * tail > 3 * inside ? 0 : static_cast<std::uint32_t>(tail);
}

// When nothing can be walked to, the way toward it through what stands between, each cell that
// is not walkable counted as several steps: toward the door, or toward whatever holds or may make
// diamonds (a diamond shut off, lava, a butterfly, a magic wall). Near there, the search tries what
// may open the way: pushing, digging under stones, setting off bombs.
std::uint32_t Guide::wayThrough(const World& g, bool toDoor) {
  // What entering a cell costs: a bomb or a stone may be moved or may open the way, walls and the
  // rest have to be blown away.
  const std::uint32_t kCost[4] = {1, 2, 4, wallCost_};
  const int kBuckets = static_cast<int>(buckets_.size());
  constexpr std::uint8_t kTarget = 8;  // kinds: 1 + the cost's index, and this for a target
  // The field of costs toward the targets depends only on what each cell costs and which cells are
  // targets, so it is kept while the player only walks and digs.
  const int area = Grid::index(g.maxX, g.maxY) + 1;
  const int door = Grid::index(g.doorX, g.doorY);
  std::uint8_t* kinds = kinds_.data();
  std::memset(kinds, 0, static_cast<std::size_t>(area));
  for (int x = 1; x <= g.maxX - 1; ++x)
    for (int y = 1; y <= g.maxY - 1; ++y) {
      const int at = Grid::index(x, y);
      const std::uint8_t code = g.cells.bytes[at];
      std::uint8_t kind = walkable(code) ? 0 : code == tile::Bomb ? 1 : code == tile::Stone ? 2 : 3;
      const bool target = toDoor ? at == door
                                 : code == tile::Diamond || code == tile::Lava ||
                                       code == tile::Butterfly ||
                                       (code == tile::MagicWall && stoneAbove(g, x, y));
      kinds[at] = static_cast<std::uint8_t>((1 + kind) | (target ? kTarget : 0));
    }
  const std::uint64_t key = hashBytes(kinds, static_cast<std::size_t>(area), toDoor ? 1 : 2);
  if (key != fieldKey_) {
    fieldKey_ = key;
    std::fill(field_.begin(), field_.begin() + area, kNoWalk);
    for (auto& b : buckets_) b.clear();
    std::size_t waiting = 0;
    // From the targets outward, each cell's field being the cost of entering it and going on from
    // there; so a target costs what entering it costs.
    for (int at = 0; at < area; ++at)
      if (kinds[at] & kTarget) {
        field_[at] = kCost[(kinds[at] & 7) - 1];
        buckets_[field_[at]].push_back(at);
        ++waiting;
      }
    for (std::uint32_t now = 0; waiting > 0 && now < kNoWalk; ++now) {
      std::vector<std::int32_t>& bucket = buckets_[now % kBuckets];
      for (std::size_t k = 0; k < bucket.size(); ++k) {
        const int at = bucket[k];
        --waiting;
        if (field_[at] != now) continue;  // reached more cheaply since
        for (const int step : kOffsets) {
          const int next = at + step;
          if (!inner_[next]) continue;
          const std::uint32_t cost = now + kCost[(kinds[next] & 7) - 1];
          if (field_[next] <= cost) continue;
          field_[next] = static_cast<std::uint16_t>(cost);
          buckets_[cost % kBuckets].push_back(next);
          ++waiting;
        }
      }
      bucket.clear();
    }
  }
  // The player's own cell is walkable: entering it is not part of the way.
  const std::uint32_t here = field_[Grid::index(g.playerX, g.playerY)];
  return here == kNoWalk ? kNoWalk : here - 1;
}

Novelty::Novelty(const World& shape)
    : columns_(shape.maxX + 1), rows_(shape.maxY + 1),
      words_((static_cast<std::size_t>(columns_ * rows_) * 32 + 63) / 64) {
  std::fill(std::begin(kind_), std::end(kind_), 0xFF);
}

bool Novelty::novel(const World& g, std::uint32_t level) {
  if (level >= seen_.size()) seen_.resize(level + 1);
  std::vector<std::uint64_t>& seen = seen_[level];
  if (seen.empty()) {
    seen.assign(words_, 0);
    memory_ += words_ * sizeof(std::uint64_t);
  }
  bool fresh = false;
  std::size_t cell = 0;
  for (int x = 0; x < columns_; ++x) {
    const std::uint8_t* column = g.cells.bytes.data() + Grid::index(x, 0);
    for (int y = 0; y < rows_; ++y, ++cell) {
      std::uint8_t& kind = kind_[column[y]];
      if (kind == 0xFF) kind = kinds_ < 31 ? kinds_++ : 31;  // rare codes share the last kind
      const std::size_t bit = cell * 32 + kind;
      const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
      if (!(seen[bit >> 6] & mask)) {
        seen[bit >> 6] |= mask;
        fresh = true;
      }
    }
  }
  return fresh;
}

DugCellKey::DugCellKey(const World& shape)
    : columns_(shape.maxX + 1), rows_(shape.maxY + 1), live_(kGridBytes, 0),
      flooded_(kGridBytes, 0), sealed_(kGridBytes, 0), queue_(kGridBytes, 0),
      buffer_(static_cast<std::size_t>(3 * columns_ * rows_)) {}

void DugCellKey::markAround(int x, int y) {
  live_[Grid::index(x, y)] = 1;
  for (const auto& s : kSteps) {
    const int i = Grid::index(x + s[0], y + s[1]);
    if (i >= 0 && i < kGridBytes) live_[i] = 1;
  }
}

// Everything a creature (through Empty) or lava (through Empty and Grass) may reach from (x, y)
// as the maze stands, with the cells around it. A creature's room that only walls enclose is
// sealed: what goes on inside cannot matter until a blast opens it.
void DugCellKey::flood(const World& g, int x, int y, bool throughGrass) {
  const int start = Grid::index(x, y);
  if (flooded_[start] == stamp_) return;
  flooded_[start] = stamp_;
  int head = 0, tail = 0;
  queue_[tail++] = start;
  bool sealed = !throughGrass;
  auto creature = [](std::uint8_t code) { return code == tile::Butterfly || code == tile::Devil; };
  while (head < tail) {
    const int at = queue_[head++];
    const int cx = at / kGridRows, cy = at % kGridRows;
    markAround(cx, cy);
    for (const auto& s : kSteps) {
      const int nx = cx + s[0], ny = cy + s[1];
      const int next = Grid::index(nx, ny);
      const std::uint8_t code = g.cells.at(nx, ny);
      const bool passes = code == tile::Empty || (throughGrass ? code == tile::Grass : creature(code));
      if (!inner(g, nx, ny) || !passes) {
        if (code != tile::Wall && code != tile::BorderWall && code != tile::MagicWall &&
            !(throughGrass && code == tile::Lava))
          sealed = false;
        continue;
      }
      if (flooded_[next] == stamp_) continue;
      flooded_[next] = stamp_;
      queue_[tail++] = next;
    }
  }
  if (sealed)
    for (int i = 0; i < tail; ++i) sealed_[queue_[i]] = stamp_;
}

void DugCellKey::hash(const World& g, std::uint64_t& first, std::uint64_t& second) {
  ++stamp_;
  const std::size_t area = static_cast<std::size_t>(Grid::index(g.maxX, g.maxY) + 1);
  std::memset(live_.data(), 0, area);
  for (int x = 1; x <= g.maxX - 1; ++x) {
    for (int y = 1; y <= g.maxY - 1; ++y) {
      const int at = Grid::index(x, y);
      if (g.claims.bytes[at]) live_[at] = 1;
      switch (g.cells.bytes[at]) {
        case tile::Stone:
        case tile::Diamond:
        case tile::Bomb:
        case tile::MagicWall: {
          // Where it may fall, roll or be pushed to next: the band below it, down through the
          // Empty cells it would fall through.
          int bottom = y + 1;
          while (bottom < g.maxY && g.cells.at(x, bottom) == tile::Empty) ++bottom;
          for (int bx = x - 1; bx <= x + 1; ++bx)
            for (int by = y; by <= bottom; ++by) {
              const int i = Grid::index(bx, by);
              if (i >= 0 && i < kGridBytes) live_[i] = 1;
            }
          break;
        }
        case tile::Butterfly:
        case tile::Devil:
          flood(g, x, y, false);
          break;
        case tile::Lava:
          flood(g, x, y, true);
          break;
        default:
          break;
      }
    }
  }
  std::uint8_t* out = buffer_.data();
  for (int x = 0; x < columns_; ++x) {
    const int at = Grid::index(x, 0);
    for (int y = 0; y < rows_; ++y) {
      const int cell = at + y;
      if (sealed_[cell] == stamp_) {
        // Where in its sealed room a creature walks makes no difference.
        *out++ = tile::Empty;
        *out++ = 0;
        *out++ = 0;
        continue;
      }
      std::uint8_t code = g.cells.bytes[cell];
      if (code == tile::Empty && !live_[cell]) code = tile::Grass;
      *out++ = code;
      *out++ = g.motion.bytes[cell];
      *out++ = g.claims.bytes[cell];
    }
  }
  first = hashBytes(buffer_.data(), buffer_.size(), 0x51ed2701);
  second = hashBytes(buffer_.data(), buffer_.size(), 0x2545f491);
}

Tally tallyColumns(const WorldStore& store, const std::uint32_t* ids, int columns) {
  Tally t;
  for (int x = 0; x < columns; ++x) {
    const ColumnFacts& f = store.facts(ids[x]);
    t.diamonds += f.diamonds;
    t.stones += f.stones;
    t.butterflies += f.butterflies;
    t.lava += f.lava;
    t.magicWall = t.magicWall || f.magicWall;
    // The ring's columns too: claims and creatures there are rare, but they may move.
    t.restless = t.restless || f.restless;
  }
  return t;
}

SolverReason whyNeverWinnable(const World& g) {
  if (g.playerX == 0 && g.playerY == 0)
    return {"the maze has no player", "w labiryncie nie ma gracza"};
  if (g.diamondsToCollect == 0)
    return {"the quota is 0, so the exit door never opens",
            "trzeba zebrać 0 diamentów, więc wyjście nigdy się nie otworzy"};
  Position door;
  if (!locateLast(g.cells, g.maxX, g.maxY, tile::ExitDoor, door))
    return {"the maze has no exit door", "w labiryncie nie ma wyjścia"};
  // A player inside the ring never steps onto it; one that starts on it walks along its own
  // side and may step inside.
  if (!inner(g, g.doorX, g.doorY) && inner(g, g.playerX, g.playerY))
    return {"the exit door lies in the border ring, where the player never steps",
            "wyjście leży w ramce labiryntu, na którą gracz nigdy nie wchodzi"};

  // The ring counts too: a maze may hold anything there, and a player on it may take it.
  int diamonds = 0, stones = 0, butterflies = 0;
  bool blasts = false, lava = false, magicWall = false;
  for (int x = 0; x <= g.maxX; ++x)
    for (int y = 0; y <= g.maxY; ++y) switch (g.cells.at(x, y)) {
        case tile::Diamond: ++diamonds; break;
        case tile::Butterfly: ++butterflies; blasts = true; break;
        case tile::Bomb:
        case tile::PrimedBomb:
        case tile::DetonatingBomb:
        case tile::HitButterfly:
        case tile::BurstingButterfly:
        case tile::Devil: blasts = true; break;
        case tile::Lava:
        case tile::LavaSeed: lava = true; break;
        case tile::MagicWall: magicWall = true; break;
        case tile::Stone: ++stones; break;
        default: break;
      }
  const int most = diamonds + 9 * butterflies + (magicWall ? stones : 0);
  if (!lava && most < g.diamondsToCollect)
    return {"the maze can yield at most " + std::to_string(most) + " diamonds, the quota is " +
                std::to_string(g.diamondsToCollect),
            "labirynt da najwyżej " + std::to_string(most) + " diamentów, a trzeba zebrać " +
                std::to_string(g.diamondsToCollect)};

  // Without anything that can set off a blast (a blast that the player sets off, or that falls
  // on the player, kills it), walls stand for ever: the player keeps to the cells they enclose.
  if (blasts) return {};
  std::vector<std::uint8_t> reached(kGridBytes, 0);
  std::vector<int> queue{Grid::index(g.playerX, g.playerY)};
  reached[queue[0]] = 1;
  int reachable = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int at = queue[head];
    const int x = at / kGridRows, y = at % kGridRows;
    if (g.cells.bytes[at] == tile::Diamond) ++reachable;
    // The player's own steps: a step to the right only from a column left of maxX - 1, and so
    // on, so that every step ends in an inner column (or row) and a player on the ring walks
    // along its side.
    const bool allowed[4] = {x < g.maxX - 1, x > 1, y < g.maxY - 1, y > 1};
    for (int d = 0; d < 4; ++d) {
      if (!allowed[d]) continue;
      const int next = Grid::index(x + kSteps[d][0], y + kSteps[d][1]);
      const std::uint8_t code = g.cells.bytes[next];
      if (reached[next] || code == tile::Wall || code == tile::BorderWall ||
          code == tile::MagicWall)
        continue;
      reached[next] = 1;
      queue.push_back(next);
    }
  }
  if (!reached[Grid::index(g.doorX, g.doorY)])
    return {"walls that nothing can break shut the player off from the exit door",
            "ściany, których nic nie rozbije, odcinają gracza od wyjścia"};
  // A magic wall lets diamonds and stones into the player's part from any other: a diamond
  // falls through one as a stone and through the next as a diamond again.
  if (magicWall) reachable = diamonds + stones;
  if (!lava && reachable < g.diamondsToCollect)
    return {"walls that nothing can break shut the player off from the diamonds the quota needs",
            "ściany, których nic nie rozbije, odcinają gracza od diamentów potrzebnych do "
            "otwarcia wyjścia"};
  return {};
}
