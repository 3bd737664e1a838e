// A hint: the solver asked from a position in a running game instead of from a maze's start.
// The position is a copy of the game's World between two ticks; the keys it answers with carry
// the game's own tick numbers, so they go straight into the running game.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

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
