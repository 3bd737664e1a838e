// Fresh mazes hold only the kinds their difficulty promises: no creature at 1, butterflies from 2,
// devils and bombs from 3, whatever level the candidates around it are built at.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "generate/generator.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"

TEST(Generator, HoldsOnlyTheKindsItsDifficultyPromises) {
  struct Case {
    int difficulty;
    std::uint32_t firstSeed, lastSeed;  // seeds whose candidates are built a level higher too
    std::set<std::uint8_t> never;
  };
  const Case cases[] = {
      {1, 7, 10, {tile::Butterfly, tile::Devil, tile::Bomb}},
      {2, 2, 4, {tile::Devil, tile::Bomb}},
  };
  for (const Case& c : cases)
    for (std::uint32_t seed = c.firstSeed; seed <= c.lastSeed; ++seed) {
      GeneratorRequest request;
      request.seed = seed;
      request.difficulty = c.difficulty;
      const GeneratedMaze made = generateMaze(request);
      if (!made.found) continue;
      MazeFile maze;
      std::string error;
      ASSERT_TRUE(parseMaze(made.mazeText, "fresh", maze, error)) << error;
      for (int x = 0; x <= maze.maxX; ++x)
        for (int y = 0; y <= maze.maxY; ++y)
          EXPECT_FALSE(c.never.count(maze.grid.at(x, y)))
              << "difficulty " << c.difficulty << ", seed " << seed << ": code "
              << int(maze.grid.at(x, y)) << " at " << x << "," << y;
    }
}
