// The solver: a game it stores between ticks and steps with the game's own step plays exactly
// as a game session plays it frame by frame, and every answer it gives is true.
#include "solver/solver.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_setup.h"
#include "game/session.h"
#include "maze/maze_file.h"
#include "solver/guidance.h"
#include "solver/world_store.h"
#include "support/maze_picture.h"
#include "support/steps.h"
#include "support/sample_maze.h"

namespace {

std::string sampleMaze(const std::string& name) { return sampleMazeText(name); }

// What a tick leaves that matters for the rest of the game.
struct Snapshot {
  Grid cells, motion, claims, impact;
  int playerX, playerY, collected;
  bool alive, doorOpen, gameOver;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const World& g) {
  return {g.cells, g.motion, g.claims, g.impact, g.playerX, g.playerY,
          g.diamondsCollected, g.playerAlive, g.doorOpen, g.gameOver};
}

// The player's input for a test game: before each tick nothing or one arrow key, at random.
std::vector<Key> randomKeys(std::size_t ticks, unsigned seed) {
  const Key choices[] = {Key::Other, Key::Other, Key::Right, Key::Left, Key::Down, Key::Up};
  std::mt19937 random(seed);
  std::vector<Key> keys(ticks);
  for (Key& k : keys) k = choices[random() % 6];
  return keys;
}

World startedGame(const std::string& text, std::uint32_t seed) {
  World g;
  std::string error;
  if (!loadMazeTextIntoGame(g, text, "test", error)) ADD_FAILURE() << error;
  g.random.seed(seed);
  prepareGame(g);
  startGame(g);
  return g;
}

// A session's frames with a key taken in the frame that runs each tick, as pebbrix-cli run takes
// it; the world after each tick, until the keys run out or the game ends.
std::vector<Snapshot> playFrames(const std::string& text, std::uint32_t seed,
                                 const std::vector<Key>& keys) {
  World g;
  GameSession session(g);
  std::string error;
  if (!session.loadMazeText(text, "test", error)) ADD_FAILURE() << error;
  session.start(seed);
  std::vector<Snapshot> ticks;
  while (session.running() && ticks.size() < keys.size()) {
    const FrameClock& clock = session.clock();
    if (clock.frameCounter + clock.frameStep == clock.framesPerTick) session.key(keys[g.ticksRun]);
    if (session.runFrame().ticked) ticks.push_back(snapshot(g));
  }
  return ticks;
}

// As the solver steps a game: for each tick the game is restored from the store, takes its key
// and runs the tick, and is stored again.
std::vector<Snapshot> playStored(const std::string& text, std::uint32_t seed,
                                 const std::vector<Key>& keys) {
  World g = startedGame(text, seed);
  WorldStore store(g);
  std::vector<std::uint32_t> ids(static_cast<std::size_t>(store.columns()));
  store.capture(g, nullptr, ids.data());
  WorldFlags flags = captureFlags(g);
  std::uint32_t random = store.captureRandom(g.random, WorldStore::kNoRandom);
  std::vector<Snapshot> ticks;
  for (Key key : keys) {
    World work = startedGame(text, 0);  // a game whose layers hold something else
    work.cells.fill(work.maxX, work.maxY, 0);
    const std::uint32_t ticksRun = g.ticksRun;
    store.restore(work, ids.data());
    restoreFlags(work, flags);
    work.ticksRun = ticksRun;
    if (tallyColumns(store, ids.data(), store.columns()).lava) store.restoreRandom(work, random);
    if (key != Key::Other) press(work, key);
    tick(work);
    ticks.push_back(snapshot(work));
    if (work.gameOver) break;
    std::vector<std::uint32_t> next(ids.size());
    store.capture(work, ids.data(), next.data());
    ids = next;
    flags = captureFlags(work);
    random = store.captureRandom(work.random, random);
    g = work;
  }
  return ticks;
}

// Mazes where much happens: stones and butterflies, devils, bomb chains, lava.
class StoredStepping : public ::testing::TestWithParam<const char*> {};

TEST_P(StoredStepping, PlaysTickForTickAsASessionsFrames) {
  const std::string text = sampleMaze(GetParam());
  for (unsigned game = 1; game <= 3; ++game) {
    const std::vector<Key> keys = randomKeys(300, game);
    const std::vector<Snapshot> expected = playFrames(text, 77 + game, keys);
    const std::vector<Snapshot> stored = playStored(text, 77 + game, keys);
    ASSERT_EQ(stored.size(), expected.size()) << "game " << game;
    for (std::size_t t = 0; t < expected.size(); ++t) {
      ASSERT_TRUE(stored[t] == expected[t]) << "game " << game << ", tick " << t + 1;
      EXPECT_EQ(expected[t].impact, Grid{}) << "the impact layer is clear between ticks";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SampleMazes, StoredStepping,
                         ::testing::Values("03-landslide", "06-butterfly-shafts",
                                           "07-devils-below", "08-bomb-chains",
                                           "09-lava-pockets", "10-crossroads"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(StoredStepping, KeepsTheReservationOfAWaitingPush) {
  // The player pushes right into a cell the stone above has just claimed: the push waits, and from
  // then on the waiting push claims that cell in every tick.
  const std::string text = mazText({"=======",
                                    "=..O..=",
                                    "=PO...=",
                                    "=#####=",
                                    "======="},
                                   1);
  const std::vector<Key> keys = {Key::Right, Key::Other, Key::Other, Key::Other, Key::Other};
  const std::vector<Snapshot> expected = playFrames(text, 1, keys);
  ASSERT_EQ(expected.size(), keys.size());
  EXPECT_EQ(expected.back().claims.at(3, 2), 1);
  EXPECT_EQ(expected.back().cells.at(3, 2), codeForChar('O'));
  const std::vector<Snapshot> stored = playStored(text, 1, keys);
  ASSERT_EQ(stored.size(), expected.size());
  for (std::size_t t = 0; t < expected.size(); ++t)
    EXPECT_TRUE(stored[t] == expected[t]) << "tick " << t + 1;
}

SolverLimits quickLimits() {
  SolverLimits limits;
  limits.seconds = 30;
  limits.memoryBytes = std::size_t{256} << 20;
  return limits;
}

struct AnswerCase {
  const char* name;
  std::vector<std::string> rows;
  int quota;
  SolverAnswer answer;
  const char* why;  // part of the reason given
};

class SolverAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(SolverAnswers, AreTrue) {
  const AnswerCase& c = GetParam();
  const std::string text = mazText(c.rows, c.quota);
  const SolverResult result = solveMaze(text, c.name, 5, quickLimits());
  ASSERT_EQ(result.answer, c.answer) << result.why.english;
  EXPECT_NE(result.why.english.find(c.why), std::string::npos) << result.why.english;
  if (result.answer == SolverAnswer::Found) {
    std::uint32_t wonAt = 0;
    EXPECT_TRUE(replayWins(text, 5, result.input, &wonAt));
    EXPECT_EQ(wonAt, result.ticks);
  }
}

const AnswerCase kAnswerCases[] = {
    {"StonesAndGrass",
     {"==========",
      "=P:O:*::.=",
      "=::*:O:*:=",
      "=:O::::::=",
      "=*::.O:E:=",
      "=========="},
     4, SolverAnswer::Found, ""},
    {"DoorSealedInBorderWall",
     {"==========",
      "=P:*::*::=",
      "=::::::===",
      "=::::::=E=",
      "=========="},
     2, SolverAnswer::NotWinnable, "exit door"},
    {"DiamondSealedInBorderWall",
     {"==========",
      "=P:*::*::=",
      "=::::::===",
      "=E:::::=*=",
      "=========="},
     3, SolverAnswer::NotWinnable, "diamonds the quota needs"},
    {"DoorWalledOffBesideASealedDevil",
     {"==========",
      "=P..*.#D#=",
      "=.....###=",
      "=.....#E#=",
      "=========="},
     1, SolverAnswer::NotWinnable, "every state the keys can reach"},
    {"QuotaAboveEveryDiamond",
     {"=======",
      "=P*.*E=",
      "======="},
     3, SolverAnswer::NotWinnable, "at most 2 diamonds"},
    {"PlayerOnTheBorderRing",
     {"=======",
      "P.*..E=",
      "======="},
     1, SolverAnswer::Found, ""},
    {"DoorInTheBorderRing",
     {"=======",
      "=P*.*.E",
      "======="},
     1, SolverAnswer::NotWinnable, "border ring"},
    {"QuotaZero",
     {"=======",
      "=P*.*E=",
      "======="},
     0, SolverAnswer::NotWinnable, "quota is 0"},
};

INSTANTIATE_TEST_SUITE_P(SmallMazes, SolverAnswers, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolverAnswers, ALavaMazeWonWithASeedReplaysWithThatSeed) {
  const std::string text = sampleMaze("09-lava-pockets");
  const SolverResult result = solveMaze(text, "09", 12345, quickLimits());
  ASSERT_EQ(result.answer, SolverAnswer::Found) << result.why.english;
  EXPECT_TRUE(replayWins(text, 12345, result.input));
}

// Mazes once called "not winnable" by a proof that overlooked a way to get diamonds, each with a
// seed it is won with.
struct WinnableCase {
  const char* name;
  std::vector<std::string> rows;
  int quota;
  std::uint32_t seed;
};

class OnceCalledUnwinnable : public ::testing::TestWithParam<WinnableCase> {};

TEST_P(OnceCalledUnwinnable, IsSolved) {
  const WinnableCase& c = GetParam();
  const std::string text = mazText(c.rows, c.quota);
  const SolverResult result = solveMaze(text, c.name, c.seed, quickLimits());
  ASSERT_EQ(result.answer, SolverAnswer::Found) << result.why.english;
  EXPECT_TRUE(replayWins(text, c.seed, result.input));
}

const WinnableCase kOnceCalledUnwinnable[] = {
    // The diamond falls through the first magic wall as a stone and through the second as a
    // diamond again, into the player's room.
    {"DiamondThroughTwoMagicWalls",
     {"=====", "=#*#=", "=#.#=", "=#M#=", "=#.#=", "=#M#=", "=...=", "=P.E=", "=...=", "====="},
     1, 5},
    // A lava seed from the file grows as lava does and sets into diamonds.
    {"LavaSeedSeed1", {"=====", "=.l.=", "=...=", "=...=", "=...=", "=P.E=", "====="}, 1, 1},
    {"LavaSeedSeed2", {"=====", "=.l.=", "=...=", "=...=", "=...=", "=P.E=", "====="}, 1, 2},
    {"LavaSeedSeed77", {"=====", "=.l.=", "=...=", "=...=", "=...=", "=P.E=", "====="}, 1, 77},
    // The game's player is the one in the ring's corner: it walks up its side and steps inside.
    {"PlayerOnTheRing",
     {"=====", "=#*#=", "=#M#=", "=#.#=", "=.M.=", "=P.E#", "=....", "====P"}, 1, 5},
    // A player on the ring takes the diamond beside it on the ring.
    {"DiamondOnTheRing", {"=====", "=..E=", "=...=", "=*P=="}, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(SmallMazes, OnceCalledUnwinnable, ::testing::ValuesIn(kOnceCalledUnwinnable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolverAnswers, ABadMazeIsRefusedWithTheReadersMessage) {
  const SolverResult result = solveMaze("nine by nine\r\n", "broken.maz", 1, quickLimits());
  EXPECT_EQ(result.answer, SolverAnswer::BadMaze);
  EXPECT_NE(result.why.english.find("broken.maz"), std::string::npos) << result.why.english;
}

// Each limit ends the search with "not found" and names itself.
struct LimitCase {
  const char* name;
  double seconds;
  std::uint32_t maxTicks;
  std::size_t memoryBytes;
  bool cancelled;
  const char* why;
};

class SolverLimitsReached : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SolverLimitsReached, EndTheSearchWithoutAnAnswer) {
  const LimitCase& c = GetParam();
  SolverLimits limits = quickLimits();
  limits.seconds = c.seconds;
  limits.maxTicks = c.maxTicks;
  limits.memoryBytes = c.memoryBytes;
  std::atomic<bool> cancel{c.cancelled};
  const SolverResult result =
      solveMaze(mazText(kAnswerCases[0].rows, kAnswerCases[0].quota), "small", 1, limits, &cancel);
  EXPECT_EQ(result.answer, SolverAnswer::NotFound);
  EXPECT_EQ(result.cancelled, c.cancelled);
  EXPECT_NE(result.why.english.find(c.why), std::string::npos) << result.why.english;
}

const LimitCase kLimitCases[] = {
    {"Ticks", 30, 5, std::size_t{256} << 20, false, "5 ticks"},
    {"Memory", 30, 5000, std::size_t{1} << 20, false, "memory"},
    {"Time", 1e-6, 5000, std::size_t{256} << 20, false, "time"},
    {"Cancel", 30, 5000, std::size_t{256} << 20, true, "cancelled"},
};

INSTANTIATE_TEST_SUITE_P(Limits, SolverLimitsReached, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolverInput, IsAReplayWithItsSeedAndTheWinningTick) {
  const Replay replay =
      solverReplay({{1, Key::Right}, {2, Key::Down}, {9, Key::Left}, {12, Key::Up}}, 42, 13);
  EXPECT_EQ(formatReplay(replay), "seed 42\nticks 13\n1 right\n2 down\n9 left\n12 up\n");
}

}  // namespace
