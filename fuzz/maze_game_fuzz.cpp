// Fuzz target: any bytes as a maze file. A file that reads must write back to the same maze, and
// a game on it must run without touching memory outside the grids, whatever sits on its ring.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/game_setup.h"
#include "rules/step.h"
#include "maze/maze_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  MazeFile maze;
  std::string error;
  if (!parseMaze(text, "fuzz", maze, error)) return 0;

  MazeFile again;
  if (!parseMaze(formatMaze(maze), "again", again, error)) std::abort();
  if (again.maxX != maze.maxX || again.maxY != maze.maxY || again.quota != maze.quota) std::abort();
  for (int x = 0; x <= maze.maxX; ++x)
    for (int y = 0; y <= maze.maxY; ++y)
      if (again.grid.at(x, y) != maze.grid.at(x, y)) std::abort();

  World g;
  Report report;
  if (!loadMazeTextIntoGame(g, std::string(text), "fuzz", error)) std::abort();
  prepareGame(g);
  startGame(g);
  g.random.seed(static_cast<std::uint32_t>(size));
  // The input's last bytes steer the player, one request before each tick.
  const Key keys[] = {Key::Left, Key::Up, Key::Right, Key::Down, Key::Escape, Key::Other};
  for (int tick = 0; tick < 40 && !g.gameOver && size > 0; ++tick) {
    const std::uint8_t b = data[(size - 1 - static_cast<std::size_t>(tick) % size)];
    step(g, report, b % 7 == 6 ? Input::click(b * 11, b * 7) : Input::ofKey(keys[b % 6]));
    report.clear();
  }
  return 0;
}
