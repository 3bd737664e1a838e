// The solver: searches the game's own rules for keys that win a maze, or shows that no input can.
//
// It plays the game exactly as the frame loop does with scripted input: before each tick the
// player may press nothing or one arrow key, then the tick runs. Every answer is honest: a win is
// replayed through the frame loop before it is reported, and "cannot be won" is said only when
// every state the keys can reach with this seed has been explored.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/player.h"
#include "game/replay.h"

struct SolverLimits {
  double seconds = 60;                         // wall-clock time
  std::uint32_t maxTicks = 5000;               // no game longer than this is considered
  std::size_t memoryBytes = std::size_t{2048} << 20;
  int threads = 2;                             // 1: one search; 2: two different searches at once
  // Keep looking for wins in fewer ticks until the time limit, and try every game shorter than the
  // best win known, to prove it the shortest.
  bool shortest = false;
};

struct SolverProgress {
  std::uint64_t states = 0;  // states explored so far
  double seconds = 0;        // since the start
};

enum class SolverAnswer {
  Found,        // `input` wins; it has been replayed through the frame loop
  NotFound,     // a limit was reached first (`why` says which), or the search was cancelled
  NotWinnable,  // no input wins with this seed (`why` says how that is known)
  BadMaze,      // the maze text could not be read (`why` is the reader's message)
};

// A key taken in the frame that runs `tick`, just before the tick: the "T key" line of an input
// file.
struct SolverKey {
  std::uint32_t tick = 0;
  Key key = Key::Other;
  bool operator==(const SolverKey&) const = default;
};

// Why the answer is what it is, in English for the command-line tool and in Polish for the
// designer.
struct SolverReason {
  std::string english, polish;
  bool empty() const { return english.empty(); }
};

struct SolverResult {
  SolverAnswer answer = SolverAnswer::NotFound;
  SolverReason why;
  std::vector<SolverKey> input;  // Found: the winning keys, by tick
  std::uint32_t ticks = 0;       // Found: the tick in which the player steps onto the door
  std::uint64_t states = 0;      // states explored
  double seconds = 0;
  bool cancelled = false;        // NotFound because `cancel` was set
  // Found with `shortest`: every game of fewer ticks was tried and none wins. `why` says what
  // stopped the search when it is false.
  bool provenShortest = false;
};

// Solves the maze given as .maz text (`name` is used in error messages) with the lava's random
// generator seeded with `seed`. `cancel`, when set from another thread, stops the search within a
// fraction of a second. `progress` is called from the calling thread about four times a second.
SolverResult solveMaze(const std::string& mazeText, const std::string& name, std::uint32_t seed,
                       const SolverLimits& limits, const std::atomic<bool>* cancel = nullptr,
                       const std::function<void(const SolverProgress&)>& progress = {});

// Watches `input` played on the maze through a game session, as `pebbrix-cli run --input` does,
// and tells whether the game is won ("Gratulacje !"). `wonAtTick` receives the tick of the win.
bool replayWins(const std::string& mazeText, std::uint32_t seed,
                const std::vector<SolverKey>& input, std::uint32_t* wonAtTick = nullptr);

// The input as a replay: the seed, the tick the game ends with (the win) and one key event per
// key, each in the frame that runs its tick.
Replay solverReplay(const std::vector<SolverKey>& input, std::uint32_t seed, std::uint32_t ticks);
