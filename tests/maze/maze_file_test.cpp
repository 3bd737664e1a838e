#include "maze/maze_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/game_setup.h"
#include "maze/tiles.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

MazeFile parseOk(const std::string& text) {
  MazeFile maze;
  std::string error;
  EXPECT_TRUE(parseMaze(text, "t.maz", maze, error)) << error;
  return maze;
}

std::string parseError(const std::string& text, MazeFile& maze) {
  std::string error;
  EXPECT_FALSE(parseMaze(text, "broken.maz", maze, error));
  return error;
}

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(MazeFile, WritesTheThreeByTwoExampleByteForByte) {
  MazeFile maze;
  maze.maxX = 2;
  maze.maxY = 1;
  maze.quota = 1;
  maze.grid.set(0, 0, tile::Wall);
  maze.grid.set(0, 1, tile::Wall);
  maze.grid.set(1, 0, tile::Player);
  maze.grid.set(1, 1, tile::Diamond);
  maze.grid.set(2, 0, tile::ExitDoor);
  maze.grid.set(2, 1, tile::Wall);
  const std::string expected = "  2   1   1\r\n   5   5\r\n  22  66\r\n 102   5\r\n";
  EXPECT_EQ(formatMaze(maze), expected);
  EXPECT_EQ(parseOk(expected).grid, maze.grid);
}

TEST(MazeFile, LargestMazeHas244CharacterColumnLines) {
  MazeFile maze;
  maze.maxX = 80;
  maze.maxY = 60;
  maze.quota = 7;
  maze.grid.fill(80, 60, tile::Grass);
  const std::string text = formatMaze(maze);
  EXPECT_EQ(text.substr(0, 13), " 80  60   7\r\n");
  std::size_t lines = 0, pos = 13;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    ASSERT_EQ(end - pos, 244u);
    pos = end + 2;
    ++lines;
  }
  EXPECT_EQ(lines, 81u);
  const MazeFile back = parseOk(text);
  EXPECT_EQ(back.grid, maze.grid);
}

TEST(MazeFile, QuotaFillingItsFieldGetsASpaceSoItReadsBack) {
  struct Case {
    int quota;
    const char* header;
  };
  const Case cases[] = {
      {999, "  2   1 999\r\n"},       // fits: unchanged layout
      {-99, "  2   1 -99\r\n"},
      {1234, "  2   1 1234\r\n"},     // would touch the row count
      {12345, "  2   1 12345\r\n"},
      {-1000, "  2   1 -1000\r\n"},
  };
  for (const Case& c : cases) {
    MazeFile maze;
    maze.maxX = 2;
    maze.maxY = 1;
    maze.quota = c.quota;
    const std::string text = formatMaze(maze);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.header) << c.quota;
    const MazeFile back = parseOk(text);
    EXPECT_EQ(back.quota, c.quota);
    EXPECT_EQ(back.maxY, 1);
  }
}

TEST(MazeFile, ReadsTokensWhateverTheLayout) {
  struct Case {
    const char* name;
    std::string text;
    int maxX, maxY, quota;
    std::vector<int> codes;  // column-major
  };
  const std::string padded32 = std::string(31, '0') + "5";  // 32 characters: one token
  const std::string padded33 = std::string(32, '0') + "5";  // 33: split into 0 and 5
  const std::vector<Case> cases = {
      {"extra header numbers ignored", "1 0 3 99 98\r\n5\r\n6\r\n", 1, 0, 3, {5, 6}},
      {"wrapped and spaced freely", "1 1 0\n\t 5\n\n\n6 8\r\r 22", 1, 1, 0, {5, 6, 8, 22}},
      {"missing last column reads 0", "1 1 0\r\n  5   6\r\n", 1, 1, 0, {5, 6, 0, 0}},
      {"codes keep their low 8 bits", "1 0 0\r\n258\r\n-1\r\n", 1, 0, 0, {2, 255}},
      {"sizes keep their low 8 bits", "257 0 0\r\n5\r\n6\r\n", 1, 0, 0, {5, 6}},
      {"code 26 ends the file", std::string("1 0 4\r\n5\r\n\x1a 6\r\n"), 1, 0, 4, {5, 0}},
      {"a 32-character token is one number", "0 1 0\r\n" + padded32 + " 6", 0, 1, 0, {5, 6}},
      {"a longer token is cut after 32", "0 1 0\r\n" + padded33, 0, 1, 0, {0, 5}},
      {"signs are read", "+1 0 -5\r\n+5 -0\r\n", 1, 0, -5, {5, 0}},
      {"empty file is a 1 x 1 maze of code 0", "", 0, 0, 0, {0}},
  };
  for (const Case& c : cases) {
    const MazeFile m = parseOk(c.text);
    EXPECT_EQ(m.maxX, c.maxX) << c.name;
    EXPECT_EQ(m.maxY, c.maxY) << c.name;
    EXPECT_EQ(m.quota, c.quota) << c.name;
    std::size_t i = 0;
    for (int x = 0; x <= m.maxX; ++x)
      for (int y = 0; y <= m.maxY; ++y) EXPECT_EQ(m.grid.at(x, y), c.codes.at(i++)) << c.name;
  }
}

TEST(MazeFile, HeaderRestOfLineIsSkipped) {
  // The reader skips what is left of the first line after three numbers; a header that lacks
  // its quota takes the next number instead and then skips the rest of that line.
  const MazeFile m = parseOk("1 0\r\n7 8 9\r\n5\r\n6\r\n");
  EXPECT_EQ(m.quota, 7);
  EXPECT_EQ(m.grid.at(0, 0), 5);
  EXPECT_EQ(m.grid.at(1, 0), 6);
}

TEST(MazeFile, AFailedReadChangesNothingAndNamesTheFile) {
  struct Case {
    const char* name;
    std::string text;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"bad number", "2 1 1\r\n5 5\r\n22 x6\r\n", "x6"},
      {"number too big for 32 bits", "2 1 99999999999\r\n", "99999999999"},
      {"too many columns", "81 0 0\r\n" + [] {
         std::string codes;
         for (int i = 0; i < 81; ++i) codes += "5 ";
         return codes;
       }(), "82 x 1"},
      {"too many rows", "0 61 0\r\n", "1 x 62"},
      {"-1 columns is 255", "-1 0 0\r\n", "256 x 1"},
  };
  for (const Case& c : cases) {
    MazeFile maze;
    maze.maxX = 3;
    maze.maxY = 4;
    maze.quota = 9;
    maze.grid.fill(80, 60, tile::Wall);
    const MazeFile before = maze;
    const std::string error = parseError(c.text, maze);
    EXPECT_NE(error.find("broken.maz"), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(maze.maxX, before.maxX) << c.name;
    EXPECT_EQ(maze.maxY, before.maxY) << c.name;
    EXPECT_EQ(maze.quota, before.quota) << c.name;
    EXPECT_EQ(maze.grid, before.grid) << c.name;
  }
}

TEST(MazeFile, AMissingFileIsAnErrorNamingIt) {
  MazeFile maze;
  std::string error;
  EXPECT_FALSE(readMazeFile("/nonexistent/nowhere.maz", maze, error));
  EXPECT_NE(error.find("/nonexistent/nowhere.maz"), std::string::npos);
}

TEST(GameReader, RecordsTheLastPlayerAndDoorInColumnOrder) {
  GameState g;
  g.doorX = 9;
  g.doorY = 9;
  std::string error;
  // Columns: x=0: P .   x=1: E P   x=2: . E
  ASSERT_TRUE(loadMazeTextIntoGame(g, "2 1 300000\r\n22 1\r\n102 22\r\n1 102\r\n", "m", error));
  EXPECT_EQ(g.playerX, 1);
  EXPECT_EQ(g.playerY, 1);
  EXPECT_EQ(g.doorX, 2);
  EXPECT_EQ(g.doorY, 1);
  EXPECT_EQ(g.cells.at(0, 0), tile::Player);  // the earlier one stays a Player tile
  EXPECT_EQ(g.diamondsToCollect, 300000 % 65536);
}

TEST(GameReader, AMazeWithoutPlayerResetsThePlayerButKeepsTheDoor) {
  GameState g;
  std::string error;
  ASSERT_TRUE(loadMazeTextIntoGame(g, "1 1 0\r\n22 1\r\n1 102\r\n", "a", error));
  ASSERT_EQ(g.doorX, 1);
  ASSERT_TRUE(loadMazeTextIntoGame(g, "1 1 0\r\n1 1\r\n1 1\r\n", "b", error));
  EXPECT_EQ(g.playerX, 0);
  EXPECT_EQ(g.playerY, 0);
  EXPECT_EQ(g.doorX, 1);
  EXPECT_EQ(g.doorY, 1);
}

TEST(GameReader, ASmallerMazeLeavesTheOldCellsOutsideItAndClearsClaimsInside) {
  GameState g;
  g.cells.fill(80, 60, tile::Wall);
  g.claims.fill(80, 60, 1);
  std::string error;
  ASSERT_TRUE(loadMazeTextIntoGame(g, "1 1 0\r\n1 1\r\n1 1\r\n", "m", error));
  EXPECT_EQ(g.cells.at(1, 1), tile::Empty);
  EXPECT_EQ(g.cells.at(2, 0), tile::Wall);
  EXPECT_EQ(g.claims.at(1, 1), 0);
  EXPECT_EQ(g.claims.at(2, 2), 1);
}

TEST(GameReader, AFailedReadLeavesTheGameAsItWas) {
  GameState g;
  std::string error;
  ASSERT_TRUE(loadMazeTextIntoGame(g, "1 1 5\r\n22 1\r\n1 102\r\n", "a", error));
  const GameState before = g;
  EXPECT_FALSE(loadMazeTextIntoGame(g, "200 1 5\r\n", "big", error));
  EXPECT_EQ(g.maxX, before.maxX);
  EXPECT_EQ(g.cells, before.cells);
  EXPECT_EQ(g.playerX, before.playerX);
  EXPECT_EQ(g.diamondsToCollect, before.diamondsToCollect);
}

TEST(MazeFiles, WriteAndReadBackThroughTheDisk) {
  const TempFolder temp;
  const fs::path dir = temp.path() / "a folder with spaces";
  fs::create_directories(dir);
  MazeFile maze;
  maze.maxX = 5;
  maze.maxY = 3;
  maze.quota = 4;
  maze.grid.fill(5, 3, tile::Grass);
  std::string error;
  const std::string path = (dir / "m.maz").string();
  ASSERT_TRUE(writeMazeFile(path, maze, error)) << error;
  EXPECT_EQ(slurp(path), formatMaze(maze));
  MazeFile back;
  ASSERT_TRUE(readMazeFile(path, back, error)) << error;
  EXPECT_EQ(back.grid, maze.grid);
  // Nothing but the maze is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(MazeFiles, AFailedWriteKeepsTheOldFile) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  // The target is a folder with something in it: the rename fails, the folder survives and no
  // temporary file is left behind.
  fs::create_directories(dir / "m.maz" / "inside");
  MazeFile maze;
  std::string error;
  EXPECT_FALSE(writeMazeFile((dir / "m.maz").string(), maze, error));
  EXPECT_NE(error.find("m.maz"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir / "m.maz" / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_FALSE(writeMazeFile("/nonexistent/dir/m.maz", maze, error));
}

TEST(LastFileRecord, WritesOneLineAndReadsTheFirstLine) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  const std::string record = (dir / "lastsave.txt").string();
  std::string path = "kept";
  EXPECT_FALSE(readLastFileRecord(record, path));
  EXPECT_EQ(path, "kept");
  std::string error;
  ASSERT_TRUE(writeLastFileRecord(record, "/home/ala/Maze/moj labirynt.maz", error));
  EXPECT_EQ(slurp(record), "/home/ala/Maze/moj labirynt.maz\r\n");
  ASSERT_TRUE(writeLastFileRecord(record, "/b.maz", error));
  EXPECT_EQ(slurp(record), "/b.maz\r\n");
  std::ofstream(record, std::ios::binary) << "/first.maz\nsecond line\n";
  ASSERT_TRUE(readLastFileRecord(record, path));
  EXPECT_EQ(path, "/first.maz");
}
