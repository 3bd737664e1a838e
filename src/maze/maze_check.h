// What is wrong with a maze: the one list of problems that pebbrix-cli check prints and the
// designer shows before it saves. Each problem carries its text in English, for the command-line
// tool, and in Polish, for the designer.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "maze/grid.h"

enum class MazeProblemKind {
  NoPlayer,
  SeveralPlayers,
  NoExitDoor,
  SeveralExitDoors,
  QuotaZero,
  QuotaOutOfRange,  // outside 0..65535: the game keeps only the low 16 bits
  QuotaOutOfReach,
  UnknownCode,
};

struct MazeProblem {
  MazeProblemKind kind;
  std::string english;
  std::string polish;
};

// How many cells of the maze area (columns 0..maxX, rows 0..maxY) hold each code.
using TileCounts = std::array<int, 256>;
TileCounts countTiles(const Grid& grid, int maxX, int maxY);

// The problems of a maze, in a fixed order: Player, Exit door, quota, then unknown codes by code.
// Only the maze area counts; an empty list means nothing is wrong.
std::vector<MazeProblem> checkMaze(const Grid& grid, int maxX, int maxY, std::int32_t quota);
