// pebbrix-cli solve: finds keys that win a maze, or shows that none can.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of solve, besides 1 (the maze or the output file) and 2 (usage).
constexpr int kSolveNotFound = 3;
constexpr int kSolveNotWinnable = 4;

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
