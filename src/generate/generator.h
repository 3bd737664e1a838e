// Fresh mazes that are proven winnable. A seed gives the same maze byte for byte: candidates are
// built one after another from it, each handed to the solver, and only one the solver wins
// within its budget is kept, with the winning game. How hard a kept maze is, is measured from
// that win, not guessed from how it was built.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "game/replay.h"

struct GeneratorRequest {
  std::uint32_t seed = 1;
  int width = 20, height = 12;  // cells, border included: 4..82 by 4..62
  int difficulty = 1;           // 1..5
  // The solver's budget for one candidate, in states: counted, not timed, so that the same seed
  // keeps the same candidate on any machine. Difficulty 2 gets it as it is, each level above a
  // quarter of it more, each below a quarter less: harder mazes take the solver longer.
  std::uint64_t statesPerCandidate = 12000;
  int candidates = 24;  // tried at most
  // The states all candidates may take together; a candidate given up counts its whole budget.
  std::uint64_t statesInAll = 60000;
};

// The measured difficulty, 1..5, of a win: the solver's effort (states explored), the win's
// length against the maze's size, and how many of the game's mechanics the win uses (pushes,
// butterflies bursting, blasts, lava growing: 0..4).
int measuredDifficulty(std::uint64_t states, std::uint32_t ticks, int width, int height,
                       int mechanics);

struct GeneratedMaze {
  bool found = false;
  std::string mazeText;  // the .maz file's bytes
  Replay win;            // the winning game, with the lava's seed and its length
  int difficulty = 0;    // measured
  std::uint64_t states = 0;
  int candidate = 0;  // which candidate of the seed it is, from 0
  std::string why;    // when none was found, in English
  std::string whyPolish;
};

// The first candidate of the seed the solver wins within its budget with the measured
// difficulty asked for; when none of them measures so, the won one nearest to it. `cancel`
// set from another thread stops the search (nothing found).
GeneratedMaze generateMaze(const GeneratorRequest& request,
                           const std::atomic<bool>* cancel = nullptr);
