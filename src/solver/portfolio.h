// The solver's searches run together from one position: the start of a maze, or a running game's
// position for a hint. Whoever asks says how a win is believed: replayed from the maze's start,
// or played on from the position, each through a game session.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "world/world.h"

// Plays `input` as the asker's game would and tells whether it wins, and in which tick.
using WinCheck =
    std::function<bool(const std::vector<SolverKey>& input, std::uint32_t* wonAtTick)>;

// Runs the searches from `root`, a game between two ticks, until one wins, every state is seen,
// a limit passes or `cancel` is set. `limits.maxTicks` counts from root's tick. Each win found is
// offered to `check`, and only a win it confirms is answered. `lavaNote` ends a "cannot be won"
// that drew on lava's chance, in English and Polish.
SolverResult runPortfolio(std::chrono::steady_clock::time_point start, const World& root,
                          const SolverLimits& limits, const std::atomic<bool>* cancel,
                          const std::function<void(const SolverProgress&)>& progress,
                          const WinCheck& check, const SolverReason& lavaNote);

// What a search that failed with `failure` answers: "not found", and why.
SolverReason failureReason(std::exception_ptr failure);

double secondsSince(std::chrono::steady_clock::time_point start);

// Whether lava, or a seed of it, is on the board: then what happens draws on chance.
bool hasLava(const World& g);

// "every state ... was explored (N states) and none wins", with `lavaNote` when lava is there.
SolverReason exploredEverything(const World& root, std::uint64_t states,
                                const SolverReason& lavaNote);
