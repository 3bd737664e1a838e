// Benchmarks of the game's hot paths on the largest maze: a tick, a frame (animation into the
// board picture), and reading a maze file.
#include <benchmark/benchmark.h>

#include <QImage>
#include <random>

#include "assets/image_canvas.h"
#include "game/game_setup.h"
#include "game/session.h"
#include "rules/step.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"

namespace {
// An 81 x 61 maze, a fifth of it busy with falling objects and creatures, the rest grass and
// empty space, a frame of border wall and a player in the middle.
MazeFile busyMaze() {
  MazeFile maze;
  maze.maxX = 80;
  maze.maxY = 60;
  maze.quota = 50;
  std::mt19937 random(42);
  const std::uint8_t kinds[] = {tile::Empty,  tile::Empty, tile::Grass,     tile::Grass,
                                tile::Diamond, tile::Stone, tile::Butterfly, tile::Devil,
                                tile::Wall,   tile::Empty};
  for (int x = 0; x <= 80; ++x)
    for (int y = 0; y <= 60; ++y) {
      const bool frame = x == 0 || y == 0 || x == 80 || y == 60;
      maze.grid.set(x, y, frame ? tile::BorderWall : kinds[random() % 10]);
    }
  maze.grid.set(40, 30, tile::Player);
  maze.grid.set(79, 59, tile::ExitDoor);
  return maze;
}

World busyGame() {
  World g;
  std::string error;
  loadMazeTextIntoGame(g, formatMaze(busyMaze()), "bench", error);
  prepareGame(g);
  startGame(g);
  g.random.seed(7);
  return g;
}

void BM_Tick(benchmark::State& state) {
  World g = busyGame();
  Report report;
  for (auto _ : state) {
    step(g, report);
    report.clear();
    if (g.ticksRun % 64 == 0) g = busyGame();  // keep the maze busy
  }
}
BENCHMARK(BM_Tick);

// One frame as the board window's timer asks for it: input, animation, a tick every 16th frame,
// the reported squares drawn.
void BM_FrameIntoBoardPicture(benchmark::State& state) {
  World g;
  GameSession session(g);
  std::string error;
  session.loadMazeText(formatMaze(busyMaze()), "bench", error);
  session.start(7);
  QImage board(32 * 81, 32 * 61, QImage::Format_RGB32);
  PictureLists lists;
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  for (int list = 0; list < kPictureListCount; ++list)
    for (int i = 0; i < 16; ++i) lists.append(static_cast<PictureList>(list), picture);
  ImageCanvas canvas(&board, &lists);
  session.setCanvas(&canvas);
  for (auto _ : state) {
    if (!session.running() || g.ticksRun % 64 == 0) {
      session.prepareAgain();  // keep the maze busy
      session.start(7);
    }
    session.runFrame();
    benchmark::DoNotOptimize(canvas.takeDirty());
  }
}
BENCHMARK(BM_FrameIntoBoardPicture);

void BM_ParseLargestMaze(benchmark::State& state) {
  const std::string text = formatMaze(busyMaze());
  for (auto _ : state) {
    MazeFile maze;
    std::string error;
    benchmark::DoNotOptimize(parseMaze(text, "bench", maze, error));
  }
}
BENCHMARK(BM_ParseLargestMaze);
}  // namespace

BENCHMARK_MAIN();
