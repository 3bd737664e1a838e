// Fresh mazes hold only the kinds their difficulty promises (digging, stones
// and diamonds at 1; butterflies from 2; devils and bombs from 3; magic walls
// from 4; lava at 5), whatever level the candidates are built at, and each kind
// does turn up at the difficulty that brings it.
#include "generate/generator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "maze/maze_file.h"
#include "maze/tiles.h"

TEST(Generator, HoldsOnlyTheKindsItsDifficultyPromisesAndBringsThem) {
  const std::set<std::uint8_t> simple = {tile::Empty,      tile::Wall,   tile::Grass,
                                         tile::BorderWall, tile::Player, tile::Diamond,
                                         tile::ExitDoor,   tile::Stone};
  struct Case {
    int difficulty;
    std::set<std::uint8_t> added;    // beyond the simple kinds
    std::set<std::uint8_t> brought;  // turn up in one of the seeds' mazes at least
  };
  const Case cases[] = {
      {1, {}, {}},
      {2, {tile::Butterfly}, {tile::Butterfly}},
      {3, {tile::Butterfly, tile::Devil, tile::Bomb}, {tile::Devil, tile::Bomb}},
      {4, {tile::Butterfly, tile::Devil, tile::Bomb, tile::MagicWall}, {tile::MagicWall}},
      {5, {tile::Butterfly, tile::Devil, tile::Bomb, tile::MagicWall, tile::Lava}, {tile::Lava}},
  };
  for (const Case &c : cases) {
    std::set<std::uint8_t> allowed = simple, seen;
    allowed.insert(c.added.begin(), c.added.end());
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      GeneratorRequest request;
      request.seed = seed;
      request.difficulty = c.difficulty;
      const GeneratedMaze made = generateMaze(request);
      ASSERT_TRUE(made.found) << "difficulty " << c.difficulty << ", seed " << seed << ": "
                              << made.why;
      MazeFile maze;
      std::string error;
      ASSERT_TRUE(parseMaze(made.mazeText, "fresh", maze, error)) << error;
      for (int x = 0; x <= maze.maxX; ++x)
        for (int y = 0; y <= maze.maxY; ++y) {
          const std::uint8_t code = maze.grid.at(x, y);
          seen.insert(code);
          EXPECT_TRUE(allowed.count(code)) << "difficulty " << c.difficulty << ", seed " << seed
                                           << ": " << tile::name(code) << " at " << x << "," << y;
        }
    }
    for (std::uint8_t code : c.brought)
      EXPECT_TRUE(seen.count(code))
          << "difficulty " << c.difficulty << " never brings " << tile::name(code);
  }
}
