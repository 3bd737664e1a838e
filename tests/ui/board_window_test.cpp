// The board window: its size and place, scrolling the player into view, repainting only what a
// frame drew, and ignoring a second activation during a game.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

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
  void play(const QString& name, const std::vector<std::string>& rows) {
    folder.dialogs.openNames = {folder.writeMaze(name, rows, 0)};
    testWindow->openMaze();
  }
  void quitAfterTicks(unsigned ticks) {
    duringGame([this, ticks] {
      if (game().ticksRun >= ticks) testWindow->quit();
    });
  }
};

TEST_F(BoardWindowTest, IsSizedToTheMazeAndPlacedOnceForTheWholeRun) {
  QSize outer, picture, image;
  QPoint place;
  QString title;
  duringGame([&] {
    outer = boardWindow->frameGeometry().size();
    place = boardWindow->frameGeometry().topLeft();
    picture = boardWindow->boardPicture().size();
    image = boardWindow->boardImage->size();
    title = boardWindow->windowTitle();
    boardWindow->close();
  });
  play(QStringLiteral("nine.maz"), boxMaze(9, 7, 1, 1));
  EXPECT_EQ(title, QStringLiteral("Game : Solve"));
  EXPECT_EQ(outer, QSize(300, 255));
  EXPECT_EQ(picture, QSize(288, 224));
  EXPECT_EQ(image, picture);
  int top = (testWindow->screenHeight - 255) / 2 - 20;
  if (top < 10) top = 0;
  EXPECT_EQ(place, QPoint(0, top));

  // A later game of another size keeps the first place.
  play(QStringLiteral("five.maz"), boxMaze(5, 5, 1, 1));
  EXPECT_EQ(outer, QSize(5 * 32 + 12, 5 * 32 + 31));
  EXPECT_EQ(place, QPoint(0, top));
}

TEST_F(BoardWindowTest, LargestMazeGetsTheFullPictureInAWindowNoLargerThanTheScreen) {
  QSize outer, picture;
  duringGame([&] {
    outer = boardWindow->frameGeometry().size();
    picture = boardWindow->boardPicture().size();
    boardWindow->close();
  });
  play(QStringLiteral("big.maz"), boxMaze(81, 61, 1, 1));
  EXPECT_EQ(picture, QSize(2592, 1952));
  EXPECT_EQ(outer, QSize(std::min<int>(2592 + 12, testWindow->screenWidth),
                         std::min<int>(1952 + 31, testWindow->screenHeight)));
}

TEST_F(BoardWindowTest, ScrollsToKeepTheWalkingPlayerInView) {
  testWindow->lowerSlowdown();
  game().frameDelay = 1;
  bool seenOutOfView = false;
  int lastX = 0;
  duringGame([&] {
    const QScrollBar* bar = boardWindow->scrollBox->horizontalScrollBar();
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
  ASSERT_GE(lastX, 60) << "the player did not walk";
  EXPECT_FALSE(seenOutOfView);
  EXPECT_GT(boardWindow->scrollBox->horizontalScrollBar()->value(), 0);
}

// Records the rectangles the board picture is repainted with.
struct PaintRecorder : QObject {
  std::vector<QRect> rects;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
};

TEST_F(BoardWindowTest, StandingPlayerRepaintsOnlyItsOwnSquare) {
  PaintRecorder recorder;
  boardWindow->boardImage->installEventFilter(&recorder);
  game().frameDelay = 1;
  testWindow->lowerSlowdown();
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
  ASSERT_FALSE(recorder.rects.empty());
  for (const QRect& r : recorder.rects) EXPECT_EQ(r, QRect(3 * 32, 2 * 32, 32, 32));
}

TEST_F(BoardWindowTest, SecondActivationDuringAGameIsIgnored) {
  bool nestedReturnedAtOnce = false;
  bool tried = false;
  duringGame([&] {
    if (!tried && game().ticksRun >= 1) {
      tried = true;
      boardWindow->runGame();
      nestedReturnedAtOnce = !game().gameOver;
      testWindow->quit();
    }
  });
  play(QStringLiteral("twice.maz"), boxMaze(9, 7, 1, 1));
  EXPECT_TRUE(tried);
  EXPECT_TRUE(nestedReturnedAtOnce);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
}

TEST_F(BoardWindowTest, AFailureInsideTheGameIsShownAndTheGameEnds) {
  // The message of a maze without a player fails as it is shown, inside the game's loop.
  folder.dialogs.onInformation = [](const QString&) { throw std::runtime_error("brak pamięci"); };
  play(QStringLiteral("fails.maz"), {"=====", "=..E=", "====="});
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
  ASSERT_TRUE(game().playerAlive);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(boardWindow, &escape);
  EXPECT_TRUE(game().playerAlive);
  EXPECT_FALSE(game().requestPending);
}

}  // namespace
