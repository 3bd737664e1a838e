// A hint: the solver asked from a position in a running game instead of from a maze's start.
// The position is a copy of the game's World between two ticks; the keys it answers with carry
// the game's own tick numbers, so they go straight into the running game.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/replay.h"
#include "solver/solver.h"
#include "world/world.h"

// Searches for keys that win the game from `position`. Found: `input` wins when each key is
// taken in the frame that runs its tick, and it has been played out on a copy of the position;
// NotWinnable: no input wins any more (every state the keys can reach was explored, or what is
// left cannot make up the quota); NotFound: a limit passed or `cancel` was set first.
// `limits.maxTicks` counts from the position. `progress` is called from the calling thread about
// four times a second.
SolverResult solvePosition(const World& position, const SolverLimits& limits,
                           const std::atomic<bool>* cancel = nullptr,
                           const std::function<void(const SolverProgress&)>& progress = {});

// Plays `input` from a copy of `position` tick by tick, as the frame loop takes keys; whether the
// game is won, and in which tick.
bool positionWins(const World& position, const std::vector<SolverKey>& input,
                  std::uint32_t* wonAtTick = nullptr);

// One step of the player on the way a winning input takes: from cell (x, y) in `direction`
// (1 right, 2 up, 3 left, 4 down, as in `motion`).
struct HintStep {
  int x = 0, y = 0;
  int direction = 0;
  bool operator==(const HintStep&) const = default;
};

// The cells the player leaves, in order, when `input` is played from `position`, up to `most`
// steps: the path a hint shows. Waiting and pushing in place leave no step.
std::vector<HintStep> hintPath(const World& position, const std::vector<SolverKey>& input,
                               std::size_t most = 1000);

// How the game stands where a replay leaves it.
enum class ReplayEnd {
  Playing,  // the game goes on: a position to search from
  Won,
  Died,     // the player is dead (the game may still be coming to rest)
  Quit,
  Failed,   // the game stopped inside a frame
};

struct ReplayPosition {
  ReplayEnd end = ReplayEnd::Playing;
  World world;             // the game after the last tick the replay names
  std::uint32_t tick = 0;  // ticks run
};

// The last tick a replay names: its "ticks" line, or the tick of its last event, whichever is
// later; 0 for an empty replay.
std::uint32_t lastReplayTick(const Replay& replay);

// Plays `replay` on the maze `mazeText` from its start, seeded with `seed`, through a game
// session, up to the end of the last tick it names, or until the game ends before. False, with
// the reader's message, when the maze cannot be read.
bool positionAfterReplay(const std::string& mazeText, const std::string& name,
                         const Replay& replay, std::uint32_t seed, ReplayPosition& where,
                         std::string& error);

// The replay `given` followed by `keys` (each in the frame that runs its tick), ending with the
// tick `ticks` that wins: the whole winning game.
Replay continuedReplay(const Replay& given, const std::vector<SolverKey>& keys,
                       std::uint32_t seed, std::uint32_t ticks);

// Watches `replay` on the maze from its start with `seed` and tells whether it wins, and in which
// tick. A game that runs past the replay's last event by more than a tick is taken as not won.
bool wholeReplayWins(const std::string& mazeText, const Replay& replay, std::uint32_t seed,
                     std::uint32_t* wonAtTick = nullptr);
