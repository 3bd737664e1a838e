// The board window: its size and its place below the test window, scrolling the player into
// view, repainting only what a frame drew, and ignoring a second start during a game.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include <gtest/gtest.h>

#include "world/world.h"
#include "testphase/board_window.h"
#include "testphase/play_settings.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

// The player's square is written after the border, so a position on the edge would replace a wall.
// Both sizes must be at least 1, because front() and back() of an empty container are undefined.
std::vector<std::string> boxMaze(int columns, int rows, int playerX, int playerY) {
  std::vector<std::string> picture(static_cast<std::size_t>(rows),
                                   std::string(static_cast<std::size_t>(columns), '.'));
  for (int x = 0; x < columns; ++x)
    picture.front()[static_cast<std::size_t>(x)] = picture.back()[static_cast<std::size_t>(x)] =
        '=';
  for (auto& row : picture) row.front() = row.back() = '=';
  picture[static_cast<std::size_t>(playerY)][static_cast<std::size_t>(playerX)] = 'P';
  return picture;
}

class BoardWindowTest : public GameWindowTest {
 protected:
  // Runs a whole game: the maze is written, its name queued as the answer of the open dialog, and
  // the event loop turned until the game ends. Callbacks must therefore be installed with
  // duringGame beforehand. The EXPECT records a game that does not end, but lets the test go on.
  void play(const QString& name, const std::vector<std::string>& rows) {
    folder.dialogs.openNames = {folder.writeMaze(name, rows, 0)};
    testWindow->openMaze();
    EXPECT_TRUE(waitForGameEnd()) << name.toStdString() << ": the game did not end";
  }
  // The tick count is captured by value because the callback runs after this function has
  // returned. Comparing with >= still quits when a poll misses the exact tick.
  void quitAfterTicks(unsigned ticks) {
    duringGame([this, ticks] {
      if (game().ticksRun >= ticks) testWindow->quit();
    });
  }
};

// Zoom 1 makes a cell 32 pixels wide, which the expected sizes below rely on.
TEST_F(BoardWindowTest, IsPlacedBelowTheTestWindowAndSizedToEachMaze) {
  playSettings::setZoom(1);
  QRect frame, inside, testFrame;
  QSize picture, image;
  QString title;
  // Positions are read while the game is on and checked after it. The callback stays installed for
  // the second play, which overwrites the same variables with the values of the smaller maze.
  duringGame([&] {
    frame = boardWindow->frameGeometry();
    inside = boardWindow->geometry();
    testFrame = testWindow->frameGeometry();
    picture = boardWindow->boardPicture().size();
    image = boardWindow->boardImage->size();
    title = boardWindow->windowTitle();
    boardWindow->close();
  });
  play(QStringLiteral("nine.maz"), boxMaze(9, 7, 1, 1));
  EXPECT_EQ(title, QStringLiteral("Game : Solve"));
  // 9 columns of 32 pixels make 288, and 7 rows make 224.
  EXPECT_EQ(inside.size(), QSize(288, 224));
  EXPECT_EQ(picture, QSize(288, 224));
  EXPECT_EQ(image, picture);
  // QRect::bottom() is the last row inside the rectangle, so one more is the first free row: the
  // windows touch without overlapping.
  EXPECT_EQ(frame.topLeft(), QPoint(testFrame.left(), testFrame.bottom() + 1));

  // A later game of another size is sized and placed anew.
  play(QStringLiteral("five.maz"), boxMaze(5, 5, 1, 1));
  EXPECT_EQ(inside.size(), QSize(160, 160));
  EXPECT_EQ(frame.topLeft(), QPoint(testFrame.left(), testFrame.bottom() + 1));
}

TEST_F(BoardWindowTest, LargestMazeScrollsInAWindowInsideTheScreenBesideTheTestWindow) {
  QRect frame, available, testFrame;
  QSize picture;
  duringGame([&] {
    frame = boardWindow->frameGeometry();
    available = boardWindow->screen()->availableGeometry();
    testFrame = testWindow->frameGeometry();
    picture = boardWindow->boardPicture().size();
    boardWindow->close();
  });
  play(QStringLiteral("big.maz"), boxMaze(81, 61, 1, 1));
  // 81 * 32 = 2592 and 61 * 32 = 1952. The picture keeps its full size even though the window is
  // cut to the screen.
  EXPECT_EQ(picture, QSize(2592, 1952));
  EXPECT_EQ(boardWindow->zoom(), 1);
  EXPECT_TRUE(available.contains(frame));
  EXPECT_FALSE(frame.intersects(testFrame));
  EXPECT_EQ(frame.bottom(), available.bottom());  // it takes all the room there is below
}

TEST_F(BoardWindowTest, ScrollsToKeepTheWalkingPlayerInView) {
  testWindow->lowerSlowdown();
  boardWindow->setFrameDelay(1);
  bool seenOutOfView = false;
  int lastX = 0;
  // At every poll the player's square is compared with the visible strip, then one more step to
  // the right is requested until column 60 is reached.
  duringGame([&] {
    const QScrollBar* bar = boardWindow->scrollBox->horizontalScrollBar();
    // For column 60 the square spans 1920 to 1952. The strict comparisons below accept a square
    // that lies flush with either edge of the view.
    const int left = 32 * game().playerX, right = left + 32;
    const int width = boardWindow->scrollBox->viewport()->width();
    if (left < bar->value() || right > bar->value() + width) seenOutOfView = true;
    lastX = game().playerX;
    if (game().playerX >= 60)
      testWindow->quit();
    else
      QCoreApplication::postEvent(boardWindow,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
  });
  play(QStringLiteral("corridor.maz"), boxMaze(81, 5, 1, 2));
  // A player that stood still would stay in view as well, so the walk itself has to be proved
  // before the result below means anything.
  ASSERT_GE(lastX, 60) << "the player did not walk";
  EXPECT_FALSE(seenOutOfView);
  EXPECT_GT(boardWindow->scrollBox->horizontalScrollBar()->value(), 0);
}

// Records the rectangles the board picture is repainted with.
struct PaintRecorder : QObject {
  std::vector<QRect> rects;
  // Returning false lets the event go on to the picture; returning true would swallow the paint.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
};

TEST_F(BoardWindowTest, StandingPlayerRepaintsOnlyItsOwnSquare) {
  PaintRecorder recorder;
  boardWindow->boardImage->installEventFilter(&recorder);
  testWindow->lowerSlowdown();
  boardWindow->setFrameDelay(1);
  bool cleared = false;
  duringGame([&] {
    // Past the first show, which paints what is visible of the whole picture.
    if (!cleared && game().ticksRun >= 1) {
      recorder.rects.clear();
      cleared = true;
    }
    if (game().ticksRun >= 4) testWindow->quit();
  });
  play(QStringLiteral("stand.maz"), boxMaze(9, 7, 3, 2));
  // With no rectangles recorded the loop below would pass without checking anything.
  ASSERT_FALSE(recorder.rects.empty());
  const int cell = 32 * boardWindow->zoom();
  // The player stands at column 3, row 2, so at zoom 1 the expected rectangle starts at (96, 64)
  // and is 32 pixels square.
  for (const QRect& r : recorder.rects) EXPECT_EQ(r, QRect(3 * cell, 2 * cell, cell, cell));
}

TEST_F(BoardWindowTest, ASecondShowAndPlayDuringAGameChangesNothing) {
  bool tried = false, unchanged = false;
  std::uint32_t ticksAtTry = 0;
  duringGame([&] {
    // The callback is called repeatedly, so `tried` limits it to one attempt, made once a first
    // tick has run.
    if (!tried && game().ticksRun >= 1) {
      tried = true;
      ticksAtTry = game().ticksRun;
      const std::uint64_t frames = p->app.game.framesRun();
      const int delay = boardWindow->frameDelay();
      const QImage picture = boardWindow->boardPicture();
      boardWindow->showAndPlay();
      // No frame run, nothing redrawn or restarted: the same game goes on at its pace.
      unchanged = p->app.game.framesRun() == frames && game().ticksRun == ticksAtTry &&
                  boardWindow->frameDelay() == delay &&
                  boardWindow->boardPicture() == picture && boardWindow->gameRunning();
    }
    // Two further ticks show that the game is still advancing: an attempt at tick 1 quits at tick
    // 3 or later.
    if (tried && game().ticksRun >= ticksAtTry + 2) testWindow->quit();
  });
  play(QStringLiteral("twice.maz"), boxMaze(9, 7, 1, 1));
  EXPECT_TRUE(tried);
  EXPECT_TRUE(unchanged);
  EXPECT_GE(game().ticksRun, ticksAtTry + 2) << "the game did not run on";
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
}

TEST_F(BoardWindowTest, AFailureInsideTheGameIsShownAndTheGameEnds) {
  // The message of a maze without a player fails as it is shown, while the game waits for it.
  folder.dialogs.onInformation = [](const QString&) { throw std::runtime_error("brak pamięci"); };
  play(QStringLiteral("fails.maz"), {"=====", "=..E=", "====="});
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_EQ(folder.dialogs.errors[0], QStringLiteral("Gra przerwana przez błąd: brak pamięci"));
  EXPECT_EQ(folder.dialogs.messages, QStringList{QStringLiteral("Nie ma mnie :(")});  // no Koniec
  EXPECT_TRUE(game().gameOver);
  EXPECT_FALSE(boardWindow->gameRunning());
  EXPECT_FALSE(boardWindow->isVisible());
  EXPECT_TRUE(testWindow->openButton->isVisible());
}

TEST_F(BoardWindowTest, KeysBetweenGamesChangeNothing) {
  quitAfterTicks(1);
  play(QStringLiteral("between.maz"), boxMaze(9, 7, 2, 2));
  // Escape could not change anything for a player already dead, so the living player is a
  // precondition of the check.
  ASSERT_TRUE(game().playerAlive);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(boardWindow, &escape);
  EXPECT_TRUE(game().playerAlive);
  EXPECT_FALSE(game().requestPending);
}

}  // namespace
