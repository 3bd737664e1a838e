// The pace of the board window: with the slowdown at 1 the timer asks for a frame every 5 ms;
// this measures how many frames a second really come, on the first sample maze and on the
// busiest largest board, in the offscreen platform, with the real pictures beside the program.
//   pace_bench [SECONDS]      run from the folder that holds pebbrix (build/bin)
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTimer>
#include <QCheckBox>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/program.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"

namespace {

// Every file dialog cancelled, every message closed at once.
struct QuietDialogs : Dialogs {
  QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  void information(QWidget*, const QString&) override {}
  void inform(QWidget*, const QString&, std::function<void()> closed) override {
    QTimer::singleShot(0, [closed = std::move(closed)] { closed(); });
  }
  void error(QWidget*, const QString& text) override {
    std::fprintf(stderr, "error: %s\n", qPrintable(text));
  }
  bool question(QWidget*, const QString&) override { return false; }
  bool questionLosingWork(QWidget*, const QString&) override { return false; }
  void beep() override {}
  std::uint32_t clockSeed() override { return 7; }
};

// 81 x 61, a fifth of it falling objects and creatures, the player walled in so that the game
// runs for as long as it is measured.
std::string busiestBoard() {
  MazeFile maze;
  maze.maxX = 80;
  maze.maxY = 60;
  maze.quota = 50;
  std::mt19937 random(42);
  const std::uint8_t kinds[] = {tile::Empty,   tile::Empty, tile::Grass,     tile::Grass,
                                tile::Diamond, tile::Stone, tile::Butterfly, tile::Devil,
                                tile::Lava,    tile::Empty};
  for (int x = 0; x <= 80; ++x)
    for (int y = 0; y <= 60; ++y) {
      const bool ring = x == 0 || y == 0 || x == 80 || y == 60;
      maze.grid.set(x, y, ring ? tile::BorderWall : kinds[random() % 10]);
    }
  for (int x = 38; x <= 42; ++x)
    for (int y = 28; y <= 32; ++y) maze.grid.set(x, y, tile::Wall);
  maze.grid.set(40, 30, tile::Player);
  maze.grid.set(79, 59, tile::ExitDoor);
  return formatMaze(maze);
}

struct Pace {
  double framesPerSecond;
  double millisecondsPerFrame;
};

Pace measure(PebbrixProgram& program, const QString& maze, double seconds) {
  int frames = 0;
  QElapsedTimer clock;
  auto* board = program.boardWindow;
  const auto counting = QObject::connect(board, &BoardWindow::framePresented, [&] {
    if (frames == 0) clock.start();
    ++frames;
  });
  program.testWindow->show();
  if (std::getenv("PACE_SILENT")) program.testWindow->soundSwitch->setChecked(false);
  program.testWindow->slowdown = 2;
  program.testWindow->lowerSlowdown();  // 1: a frame every 5 ms
  program.testWindow->openMazeFile(maze);
  while (frames == 0 || clock.elapsed() < seconds * 1000) QApplication::processEvents();
  const double elapsed = clock.elapsed() / 1000.0;
  const int counted = frames - 1;
  program.testWindow->quit();
  while (board->gameRunning()) QApplication::processEvents();
  QObject::disconnect(counting);
  return {counted / elapsed, 1000.0 * elapsed / counted};
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  QuietDialogs dialogs;
  PebbrixProgram program(QCoreApplication::applicationDirPath(), dialogs);
  std::string error;
  const QString busy = QCoreApplication::applicationDirPath() + "/pace-busiest.maz";
  if (!writeFileReplacing(busy.toStdString(), busiestBoard(), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  QString first;
  QDirIterator mazes(QCoreApplication::applicationDirPath() + "/Maze", {"01-first-steps.maz"},
                     QDir::Files, QDirIterator::Subdirectories);
  if (mazes.hasNext()) first = mazes.next();
  std::printf("slowdown 1: nominal 5.00 ms a frame, 200 frames a second\n");
  for (const auto& [name, path] : {std::pair{"01 first steps", first},
                                   std::pair{"busiest 81x61", busy}}) {
    const Pace pace = measure(program, path, seconds);
    std::printf("%-16s %7.1f frames/s  %5.2f ms a frame  (%+.1f%% of nominal)\n", name,
                pace.framesPerSecond, pace.millisecondsPerFrame,
                100.0 * (pace.millisecondsPerFrame - 5.0) / 5.0);
  }
  QFile::remove(busy);
  return 0;
}
