// pebbrix-cli solve: finds keys that win a maze, or shows that none can.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of solve, besides 0 (found), 1 (the maze or the output file) and 2 (usage); 3 and
// 4 belong to check and run.
constexpr int kSolveNotFound = 5;
constexpr int kSolveNotWinnable = 6;

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
