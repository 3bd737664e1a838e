// The one maze check of pebbrix-cli check and the designer.
#include "maze/maze_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maze/maze_file.h"
#include "support/maze_picture.h"

namespace {

using Kind = MazeProblemKind;

// Goes through the real parser, so the check sees the sizes and quota a file would give. A parse
// failure is recorded but does not stop the check.
std::vector<MazeProblem> check(const std::vector<std::string>& rows, int quota) {
  MazeFile maze;
  std::string error;
  if (!parseMaze(mazText(rows, quota), "picture", maze, error)) ADD_FAILURE() << error;
  return checkMaze(maze.grid, maze.maxX, maze.maxY, maze.quota);
}

// Keeps order and repeats, so the cases below pin the order of the problems and how often a kind
// is reported.
std::vector<Kind> kinds(const std::vector<MazeProblem>& problems) {
  std::vector<Kind> out;
  for (const MazeProblem& p : problems) out.push_back(p.kind);
  return out;
}

TEST(MazeCheck, FindsWhatKeepsAMazeFromBeingPlayedOrWon) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int quota;
    std::vector<Kind> problems;
  };
  // With "P*BE" the diamond gives one and the butterfly nine, so a quota of 10 can be met and 11
  // cannot. Low 16 bits: 65537 becomes 1 and is met by the one diamond, 65536 becomes 0, and -3
  // becomes 65533, far out of reach. Two stones count as two only when a magic wall is there, and
  // lava lifts the bound altogether.
  const Case cases[] = {
      {"sound", {"=====", "=P*E=", "====="}, 1, {}},
      {"empty", {"=====", "=:::=", "====="}, 0,
       {Kind::NoPlayer, Kind::NoExitDoor, Kind::QuotaZero}},
      {"two of each", {"=====", "=PPE=", "=*:E="}, 1,
       {Kind::SeveralPlayers, Kind::SeveralExitDoors}},
      {"negative quota, read as 65533", {"P*E"}, -3,
       {Kind::QuotaOutOfRange, Kind::QuotaOutOfReach}},
      // The quota is judged as the game reads it, its low 16 bits.
      {"quota past 16 bits, read as 1", {"P*E"}, 65537, {Kind::QuotaOutOfRange}},
      {"quota past 16 bits, read as 0", {"P*E"}, 65536, {Kind::QuotaZero, Kind::QuotaOutOfRange}},
      {"quota -1, read as 65535", {"P*E"}, -1, {Kind::QuotaOutOfRange, Kind::QuotaOutOfReach}},
      {"a butterfly yields nine", {"P*BE"}, 10, {}},
      {"one more than it yields", {"P*BE"}, 11, {Kind::QuotaOutOfReach}},
      {"stones count through a magic wall", {"POMOE"}, 2, {}},
      {"stones alone yield nothing", {"PO:OE"}, 2, {Kind::QuotaOutOfReach}},
      {"lava has no bound", {"P:LE"}, 500, {}},
      // No file of ours holds a lava seed, but the game grows lava from one all the same.
      {"nor has a seed of lava", {"P:lE"}, 500, {Kind::UnknownCode}},
      {"codes no file holds, by code", {"P~0*E"}, 1, {Kind::UnknownCode, Kind::UnknownCode}},
  };
  for (const Case& c : cases) EXPECT_EQ(kinds(check(c.rows, c.quota)), c.problems) << c.name;
}

TEST(MazeCheck, PolishTextsCarryTheNumbers) {
  const std::vector<MazeProblem> problems = check({"P*BE"}, 11);
  // ASSERT, because the lines below index the list.
  ASSERT_EQ(problems.size(), 1u);
  // 11 is the quota asked for and 10 the most this maze yields.
  EXPECT_NE(problems[0].polish.find("11"), std::string::npos) << problems[0].polish;
  EXPECT_NE(problems[0].polish.find("10"), std::string::npos) << problems[0].polish;
  const std::vector<MazeProblem> players = check({"PPPE"}, 1);
  ASSERT_EQ(players.size(), 2u);  // and the quota is out of reach
  // The number of players found.
  EXPECT_NE(players[0].polish.find("3"), std::string::npos) << players[0].polish;
}

}  // namespace
