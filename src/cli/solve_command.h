// pebbrix-cli solve: finds keys that win a maze, or shows that none can.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of solve, besides 0 (found), 1 (the maze), 2 (usage) and 4 (the answer cannot be
// written); 3 belongs to check.
constexpr int kSolveNotFound = 5;
// --shortest: a win was found and written, but games of fewer ticks were not all tried.
constexpr int kSolveNotProvenShortest = 7;
constexpr int kSolveNotWinnable = 6;
// --after: the replay already ended the game (won, the player dead, quit): nothing to search.
constexpr int kSolveGameOver = 8;

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
