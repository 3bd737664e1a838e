// Game states stored compactly.
#include "solver/world_store.h"

#include <cstring>
#include <type_traits>

#include "rules/player.h"
#include "maze/tiles.h"

static_assert(std::is_trivially_copyable_v<std::mt19937>,
              "the generator is stored as its bytes");

namespace {
enum FlagBit : std::uint16_t {
  kAlive = 1 << 0,
  kDoorOpen = 1 << 1,
  kGameOver = 1 << 2,
  kRequest = 1 << 3,
  kKeyboard = 1 << 4,
  kRight = 1 << 5,
  kUp = 1 << 6,
  kLeft = 1 << 7,
  kDown = 1 << 8,
  kPushing = 1 << 9,
  kPushingStone = 1 << 10,
  kPushingBomb = 1 << 11,
  kPushWaiting = 1 << 12,
};

std::uint8_t byte(std::int32_t v) { return static_cast<std::uint8_t>(v); }
}  // namespace

WorldFlags captureFlags(const World& g) {
  WorldFlags f;
  f.playerX = g.playerX;
  f.playerY = g.playerY;
  auto bit = [&f](bool on, FlagBit b) {
    if (on) f.bits |= b;
  };
  bit(g.playerAlive, kAlive);
  bit(g.doorOpen, kDoorOpen);
  bit(g.gameOver, kGameOver);
  bit(g.requestPending, kRequest);
  bit(g.stepRight, kRight);
  bit(g.stepUp, kUp);
  bit(g.stepLeft, kLeft);
  bit(g.stepDown, kDown);
  // Past the quota the count only goes on counting; the door is open either way.
  f.collected = g.doorOpen ? g.diamondsToCollect : g.diamondsCollected;
  // A player standing with no request left ignores goal, target and mode: the next key or click
  // sets them afresh (a key never leaves a goal of (0, 0), the only goal a request tests).
  if (!NoStepFlags(g) || g.requestPending) {
    f.goalX = g.goalX;
    f.goalY = g.goalY;
    f.targetX = g.targetX;
    f.targetY = g.targetY;
    bit(g.keyboardMode, kKeyboard);
  } else {
    f.goalX = g.playerX;
    f.goalY = g.playerY;
  }
  // What is pushed matters only while a push is planned; where a push waits only while it waits.
  if (g.pushing) {
    bit(true, kPushing);
    bit(g.pushingStone, kPushingStone);
    bit(g.pushingBomb, kPushingBomb);
  }
  if (g.pushWaiting) {
    bit(true, kPushWaiting);
    f.pushWaitX = byte(g.pushWaitX);
    f.pushWaitY = byte(g.pushWaitY);
    f.pushFromX = byte(g.pushFromX);
    f.pushFromY = byte(g.pushFromY);
  }
  return f;
}

bool playerStands(const WorldFlags& f) {
  return !(f.bits & (kRight | kUp | kLeft | kDown | kRequest | kPushWaiting));
}

void restoreFlags(World& g, const WorldFlags& f) {
  g.playerX = f.playerX;
  g.playerY = f.playerY;
  g.goalX = f.goalX;
  g.goalY = f.goalY;
  g.targetX = f.targetX;
  g.targetY = f.targetY;
  g.diamondsCollected = f.collected;
  g.playerAlive = f.bits & kAlive;
  g.doorOpen = f.bits & kDoorOpen;
  g.gameOver = f.bits & kGameOver;
  g.requestPending = f.bits & kRequest;
  g.keyboardMode = f.bits & kKeyboard;
  g.stepRight = f.bits & kRight;
  g.stepUp = f.bits & kUp;
  g.stepLeft = f.bits & kLeft;
  g.stepDown = f.bits & kDown;
  g.pushing = f.bits & kPushing;
  g.pushingStone = f.bits & kPushingStone;
  g.pushingBomb = f.bits & kPushingBomb;
  g.pushWaiting = f.bits & kPushWaiting;
  g.pushWaitX = f.pushWaitX;
  g.pushWaitY = f.pushWaitY;
  g.pushFromX = f.pushFromX;
  g.pushFromY = f.pushFromY;
  g.busy = false;
}

WorldStore::WorldStore(const World& shape)
    : columns_(shape.maxX + 1),
      rows_(shape.maxY + 1),
      pool_(static_cast<std::size_t>(3 * (shape.maxY + 1))),
      randoms_(sizeof(std::mt19937)),
      scratch_(static_cast<std::size_t>(3 * (shape.maxY + 1))) {}

std::size_t WorldStore::memoryBytes() const {
  return pool_.memoryBytes() + facts_.capacity() * sizeof(ColumnFacts) + randoms_.memoryBytes();
}

std::size_t WorldStore::growthBytes() const {
  // A state may add a new column for every column of the maze.
  return pool_.growthBytes() + randoms_.growthBytes() +
         (facts_.capacity() * 2 + static_cast<std::size_t>(columns_)) * sizeof(ColumnFacts);
}

void WorldStore::capture(const World& g, const std::uint32_t* parent, std::uint32_t* ids) {
  const std::size_t rows = static_cast<std::size_t>(rows_);
  for (int x = 0; x < columns_; ++x) {
    const std::size_t at = static_cast<std::size_t>(Grid::index(x, 0));
    const std::uint8_t* cells = g.cells.bytes.data() + at;
    const std::uint8_t* motion = g.motion.bytes.data() + at;
    const std::uint8_t* claims = g.claims.bytes.data() + at;
    if (parent) {
      const std::uint8_t* old = pool_.at(parent[x]);
      if (std::memcmp(old, cells, rows) == 0 && std::memcmp(old + rows, motion, rows) == 0 &&
          std::memcmp(old + 2 * rows, claims, rows) == 0) {
        ids[x] = parent[x];
        continue;
      }
    }
    std::memcpy(scratch_.data(), cells, rows);
    std::memcpy(scratch_.data() + rows, motion, rows);
    std::memcpy(scratch_.data() + 2 * rows, claims, rows);
    bool added = false;
    ids[x] = pool_.intern(scratch_.data(), &added);
    if (!added) continue;
    // What may still become a diamond counts on the border ring too: a maze may hold anything
    // there, and a player that starts on the ring walks along it and collects.
    ColumnFacts facts;
    for (int y = 0; y < rows_; ++y) {
      if (claims[y]) facts.restless = true;
      switch (cells[y]) {
        case tile::Diamond: ++facts.diamonds; break;
        case tile::Stone: ++facts.stones; break;
        case tile::Butterfly: ++facts.butterflies; break;
        // A seed read from a file turns into lava in the first tick, as lava does, and may grow
        // and set into diamonds like it.
        case tile::Lava:
        case tile::LavaSeed: ++facts.lava; break;
        case tile::MagicWall: facts.magicWall = true; break;
        default: break;
      }
    }
    // What moves on the inner rows; the ring's columns are looked at as a whole (tallyColumns).
    for (int y = 1; y + 1 < rows_; ++y) {
      switch (cells[y]) {
        case tile::Diamond:
        case tile::Stone:
        case tile::Bomb:
          if (motion[y] >= 1 && motion[y] <= 4) facts.restless = true;
          break;
        case tile::MagicWall:
          if (motion[y]) facts.restless = true;
          break;
        case tile::Butterfly:
        case tile::HitButterfly:
        case tile::BurstingButterfly:
        case tile::Devil:
        case tile::Lava:
        case tile::LavaSeed:
        case tile::PrimedBomb:
        case tile::DetonatingBomb:
        case tile::Fire: facts.restless = true; break;
        default: break;
      }
    }
    facts_.push_back(facts);
  }
}

void WorldStore::restore(World& g, const std::uint32_t* ids) const {
  const std::size_t rows = static_cast<std::size_t>(rows_);
  for (int x = 0; x < columns_; ++x) {
    const std::size_t at = static_cast<std::size_t>(Grid::index(x, 0));
    const std::uint8_t* record = pool_.at(ids[x]);
    std::memcpy(g.cells.bytes.data() + at, record, rows);
    std::memcpy(g.motion.bytes.data() + at, record + rows, rows);
    std::memcpy(g.claims.bytes.data() + at, record + 2 * rows, rows);
  }
}

std::uint32_t WorldStore::captureRandom(const std::mt19937& random, std::uint32_t parent) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&random);
  if (parent != kNoRandom && std::memcmp(randoms_.at(parent), bytes, sizeof random) == 0)
    return parent;
  return randoms_.intern(bytes);
}

void WorldStore::restoreRandom(World& g, std::uint32_t id) const {
  std::memcpy(reinterpret_cast<std::uint8_t*>(&g.random), randoms_.at(id), sizeof g.random);
}
