// Playing from the test window as a player does: the keys stay with the board whatever control
// was clicked, "Dalej" leads to the next maze after a win, the zoom shows crisp tiles and maps
// clicks back to their cells, and Qt's own texts speak Polish.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "chooser/maze_chooser.h"
#include "desktop/qt_translations.h"
#include "game/replay.h"
#include "maze/maze_file.h"
#include "testphase/play_settings.h"
#include "ui/app_fake_dialogs.h"

namespace {

const std::vector<std::string> kCorridor = {
    "===========",
    "=.........=",
    "=.P.......=",
    "=.........=",
    "===========",
};
const std::vector<std::string> kWin = {"=====", "=P*E=", "====="};
const std::vector<std::string> kNoPlayer = {"=====", "=.*E=", "====="};

// A key as the system delivers it: to the window that has the keyboard focus.
void pressWhereTheFocusIs(Qt::Key key) {
  if (QWindow* window = QGuiApplication::focusWindow())
    QTest::keyClick(window, key);
  else if (QWidget* widget = QApplication::focusWidget())
    QTest::keyClick(widget, key);
}

class PlayingTest : public GameWindowTest {
 protected:
  void fastest() {
    testWindow->setSlowdown(1);
    testWindow->lowerSlowdown();
  }
};

struct ControlClick {
  const char* name;
};
void PrintTo(const ControlClick& c, std::ostream* os) { *os << c.name; }

class KeysAfterAClick : public PlayingTest, public ::testing::WithParamInterface<ControlClick> {};

TEST_P(KeysAfterAClick, StillMoveThePlayer) {
  fastest();
  auto* control = testWindow->findChild<QWidget*>(QString::fromLatin1(GetParam().name));
  ASSERT_TRUE(control);
  enum { WaitForStart, ListOpen, Clicked, KeySent } phase = WaitForStart;
  QElapsedTimer listOpen;
  int xBeforeKey = 0;
  unsigned tickOfClick = 0, tickOfKey = 0;
  bool moved = false;
  duringGame([&] {
    switch (phase) {
      case WaitForStart:
        if (game().ticksRun < 1) return;
        // The click first activates the test window, as a window manager or the X server would.
        testWindow->activateWindow();
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
        phase = qobject_cast<QComboBox*>(control) ? ListOpen : Clicked;
        listOpen.start();
        tickOfClick = game().ticksRun;
        return;
      case ListOpen: {
        // The list opened; a moment later (sooner it takes no click) 1× is chosen in it.
        if (listOpen.elapsed() < QApplication::doubleClickInterval() + 100) return;
        QAbstractItemView* list = static_cast<QComboBox*>(control)->view();
        const QPoint item(list->viewport()->width() / 2,
                          list->visualRect(list->model()->index(0, 0)).center().y());
        QTest::mouseMove(list->viewport(), item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
        phase = Clicked;
        tickOfClick = game().ticksRun;
        return;
      }
      case Clicked:
        // The key comes a moment after the click, as a person's would.
        if (game().ticksRun < tickOfClick + 1) return;
        xBeforeKey = game().playerX;
        tickOfKey = game().ticksRun;
        pressWhereTheFocusIs(Qt::Key_Right);
        phase = KeySent;
        return;
      case KeySent:
        moved = game().playerX > xBeforeKey;
        if (moved || game().ticksRun > tickOfKey + 3) testWindow->quit();
        return;
    }
  });
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("keys.maz"), kCorridor, 0)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(phase, KeySent);
  EXPECT_TRUE(moved);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, KeysAfterAClick,
    ::testing::Values(ControlClick{"SpinButton1Up"}, ControlClick{"SpinButton1Down"},
                      ControlClick{"Save_BMP"}, ControlClick{"BT_diam2coll"},
                      ControlClick{"Label1"}, ControlClick{"Label_last_opned"},
                      ControlClick{"Panel1"}, ControlClick{"zoomChooser"},
                      ControlClick{"soundSwitch"}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Ending { Won, Lost };

struct NextMazeCase {
  const char* name;
  const char* played;      // the maze played, among 01-a, 02-b and 10-c
  Ending ending;
  const char* offered;     // "": no "Dalej"
};
void PrintTo(const NextMazeCase& c, std::ostream* os) { *os << c.name; }

class NextMaze : public PlayingTest, public ::testing::WithParamInterface<NextMazeCase> {};

TEST_P(NextMaze, IsOfferedOnlyAfterAWinAndNotAfterTheLastMaze) {
  const NextMazeCase& c = GetParam();
  fastest();
  // Name order: 01-a, 02-b, 10-c; other files do not count.
  folder.writeMaze(QStringLiteral("01-a.maz"), kWin, 1);
  folder.writeMaze(QStringLiteral("02-b.maz"), kNoPlayer, 1);
  folder.writeMaze(QStringLiteral("10-c.maz"), kWin, 1);
  folder.writeFile(QStringLiteral("05-notes.txt"), "not a maze");
  const QString played = folder.path() + QStringLiteral("/Maze/") + QString::fromLatin1(c.played);
  folder.dialogs.openNames = {played};
  duringGame([&] {
    pressWhereTheFocusIs(c.ending == Ending::Won ? Qt::Key_Right : Qt::Key_Escape);
  });
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());

  const bool won = c.ending == Ending::Won;
  EXPECT_EQ(folder.dialogs.messages.contains(QStringLiteral("Gratulacje !")), won);
  EXPECT_EQ(testWindow->wonMark->isVisible(), won);
  EXPECT_EQ(playSettings::won(played), won);
  const QString offered = QString::fromLatin1(c.offered);
  ASSERT_EQ(testWindow->nextMazeButton->isVisible(), !offered.isEmpty());
  if (offered.isEmpty()) return;
  EXPECT_EQ(testWindow->nextMazeButton->text(), QStringLiteral("Dalej: ") + offered);
  ASSERT_EQ(testWindow->focusWidget(), testWindow->nextMazeButton);

  // Enter plays it: it becomes the last maze, and is not marked won. No more keys: the maze
  // without a player ends on its own.
  for (QTimer* t : timers) t->stop();
  folder.dialogs.messages.clear();
  QTest::keyClick(testWindow->focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(boardWindow->gameRunning()) << "Enter started no game";
  ASSERT_TRUE(waitForGameEnd());
  const QString next = folder.path() + QStringLiteral("/Maze/") + offered + QStringLiteral(".maz");
  std::string record;
  ASSERT_TRUE(readLastFileRecord(p->app.names.lastSavePath.toStdString(), record));
  EXPECT_EQ(QString::fromStdString(record), next);
  EXPECT_EQ(testWindow->lastMazeLabel->text(), next);
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Nie ma mnie :("), QStringLiteral("Koniec")}));
  EXPECT_FALSE(testWindow->wonMark->isVisible());
  EXPECT_FALSE(testWindow->nextMazeButton->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, NextMaze,
    ::testing::Values(NextMazeCase{"wonOffersTheNext", "01-a.maz", Ending::Won, "02-b"},
                      NextMazeCase{"lostOffersNothing", "01-a.maz", Ending::Lost, ""},
                      NextMazeCase{"wonLastOffersNothing", "10-c.maz", Ending::Won, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayingTest, WonDesignFromTheDesignerIsNeitherMarkedNorFollowed) {
  fastest();
  const QString last = folder.writeMaze(QStringLiteral("01-a.maz"), kWin, 1);
  folder.writeMaze(QStringLiteral("02-b.maz"), kWin, 1);
  p->app.names.lastFileName = last;
  duringGame([&] { pressWhereTheFocusIs(Qt::Key_Right); });
  testWindow->playMazeText(mazText(kWin, 1), QStringLiteral("projekt"));
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_TRUE(folder.dialogs.messages.contains(QStringLiteral("Gratulacje !")));
  EXPECT_FALSE(playSettings::won(last));
  EXPECT_FALSE(testWindow->nextMazeButton->isVisibleTo(testWindow));
}

class Zoom : public PlayingTest, public ::testing::WithParamInterface<int> {};

TEST_P(Zoom, ShowsCrispTilesAndClicksLandOnTheirCells) {
  const int zoom = GetParam();
  testWindow->zoomChooser->setCurrentIndex(zoom);
  emit testWindow->zoomChooser->activated(zoom);  // as the player's choice in the list
  EXPECT_EQ(playSettings::zoom(), zoom);

  struct Click {
    QPoint at;
    int cellX, cellY;
  };
  const int cell = 32 * zoom;
  const Click clicks[] = {{QPoint(3 * cell, cell), 3, 1},
                          {QPoint(4 * cell - 1, 2 * cell - 1), 3, 1},
                          {QPoint(3 * cell - 1, 2 * cell), 2, 2}};
  QImage shown, expected;
  std::uint64_t framesAtClicks = 0;
  duringGame([&] {
    if (!shown.isNull()) {
      // The clicks are taken at the top of the next frame; then the game may end.
      if (p->app.game.framesRun() > framesAtClicks) testWindow->quit();
      return;
    }
    shown = boardWindow->boardImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = boardWindow->boardPicture();
    expected = picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                   .convertToFormat(QImage::Format_RGB32);
    for (const Click& c : clicks)
      QTest::mousePress(boardWindow->boardImage, Qt::LeftButton, {}, c.at);
    framesAtClicks = p->app.game.framesRun();
  });
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("zoom.maz"), kCorridor, 0)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(boardWindow->zoom(), zoom);
  EXPECT_EQ(shown, expected);
  // The game took the clicks in the picture's own pixels, each on the cell under it.
  std::vector<QPoint> targets;
  for (const ReplayEvent& e : p->app.game.lastGame().events)
    if (e.kind == ReplayEvent::Kind::Click) targets.emplace_back(e.x / 32, e.y / 32);
  ASSERT_EQ(targets.size(), std::size(clicks));
  for (std::size_t i = 0; i < targets.size(); ++i)
    EXPECT_EQ(targets[i], QPoint(clicks[i].cellX, clicks[i].cellY)) << "click " << i;
}

INSTANTIATE_TEST_SUITE_P(Zooms, Zoom, ::testing::Values(2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

TEST_F(PlayingTest, WithoutAChoiceTheZoomIsTheLargestThatShowsTheWholeBoard) {
  // The offscreen screen is 800 × 800: a 9 × 7 board fits at 2× (576 × 448) below the test
  // window, not at 3× (864 pixels wide).
  ASSERT_EQ(testWindow->screen()->availableGeometry(), QRect(0, 0, 800, 800));
  QRect frame, view;
  duringGame([&] {
    frame = boardWindow->frameGeometry();
    view = boardWindow->scrollBox->viewport()->geometry();
    testWindow->quit();
  });
  folder.dialogs.openNames = {folder.writeMaze(
      QStringLiteral("nine.maz"),
      {"=========", "=P......=", "=.......=", "=.......=", "=.......=", "=......E=", "========="},
      0)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(boardWindow->zoom(), 2);
  EXPECT_EQ(testWindow->zoomChooser->currentText(), QStringLiteral("Auto"));
  EXPECT_EQ(boardWindow->boardImage->size(), QSize(576, 448));
  EXPECT_EQ(view.size(), QSize(576, 448));
  EXPECT_FALSE(frame.intersects(testWindow->frameGeometry()));
  EXPECT_EQ(playSettings::zoom(), 0);  // nothing chosen, nothing remembered
}

TEST_F(PlayingTest, AutoCanBeChosenAgainAfterAFixedZoom) {
  // 9 × 7 cells on the 800 × 800 offscreen screen: 3× scrolls, "Auto" gives 2×.
  const QString nine = folder.writeMaze(
      QStringLiteral("nine.maz"),
      {"=========", "=P......=", "=.......=", "=.......=", "=.......=", "=......E=", "========="},
      0);
  auto choose = [&](int index) {
    testWindow->zoomChooser->setCurrentIndex(index);
    emit testWindow->zoomChooser->activated(index);
  };
  auto play = [&] {
    folder.dialogs.openNames = {nine};
    testWindow->openMaze();
    return waitForGameEnd();
  };
  duringGame([&] { p->app.game.quit(); });
  choose(3);
  ASSERT_TRUE(play());
  EXPECT_EQ(boardWindow->zoom(), 3);
  EXPECT_EQ(testWindow->zoomChooser->currentText(), QStringLiteral("3×"));

  choose(0);
  EXPECT_EQ(playSettings::zoom(), 0);
  EXPECT_EQ(boardWindow->zoom(), 2);  // at once, before the next game
  ASSERT_TRUE(play());
  EXPECT_EQ(boardWindow->zoom(), 2);
  EXPECT_EQ(testWindow->zoomChooser->currentText(), QStringLiteral("Auto"));
}

// Where the windows go does not depend on the way the game was started: "Otwórz", "Otwórz
// ostatni", a replay file, the chooser and the designer's "Graj" all leave the test window where
// the player moved it when the board fits below it there, and all move it up alike, no further
// than the board needs, when it does not; the zoom and the board's place are the same for all.
struct Arrangement {
  QPoint testWindow;
  int zoom;
  QRect board;
};
std::ostream& operator<<(std::ostream& os, const Arrangement& a) {
  return os << "test window at " << a.testWindow.x() << "," << a.testWindow.y() << ", zoom "
            << a.zoom << ", board " << a.board.x() << "," << a.board.y() << " "
            << a.board.width() << "x" << a.board.height();
}
bool operator==(const Arrangement& a, const Arrangement& b) {
  return a.testWindow == b.testWindow && a.zoom == b.zoom && a.board == b.board;
}

struct MovedTestWindow {
  const char* name;
  int rows;          // the maze's rows of 32 pixels; 20 columns
  QPoint placed;     // where the player moved the test window
  QPoint expected;   // where it is during the game
};
void PrintTo(const MovedTestWindow& m, std::ostream* os) { *os << m.name; }

class StartingWay : public PlayingTest, public ::testing::WithParamInterface<MovedTestWindow> {};

TEST_P(StartingWay, PlacesTheWindowsAlikeForEveryWayOfStartingAGame) {
  const MovedTestWindow& m = GetParam();
  std::vector<std::string> rows(m.rows, "=..................=");
  rows.front() = rows.back() = std::string(20, '=');
  rows[1][1] = 'P';
  QDir().mkpath(folder.path() + QStringLiteral("/Maze/1-a"));
  folder.writeFile(QStringLiteral("1-a/titles.txt"), "Zestaw\n");
  const QString maze = folder.writeMaze(QStringLiteral("1-a/m.maz"), rows, 0);
  const QString replay = folder.writeFile(QStringLiteral("1-a/m.in"), "seed 1\n");

  const struct {
    const char* name;
    std::function<void()> start;
  } ways[] = {
      {"Otwórz",
       [&] {
         folder.dialogs.openNames = {maze};
         testWindow->openButton->click();
       }},
      {"Otwórz ostatni", [&] { testWindow->reopenButton->click(); }},
      {"Otwórz przebieg",
       [&] {
         folder.dialogs.openNames = {replay};
         testWindow->openReplayButton->click();
       }},
      {"Labirynty",
       [&] {
         testWindow->mazesButton->click();
         MazeChooser* chooser = p->mazeChooser;
         for (QTreeWidgetItem* item : chooser->list->findItems(
                  QStringLiteral("m"), Qt::MatchExactly | Qt::MatchRecursive))
           chooser->list->setCurrentItem(item);
         ASSERT_EQ(MazeChooser::mazePathOf(chooser->list->currentItem()),
                   QFileInfo(maze).absoluteFilePath());
         chooser->playButton->click();
       }},
      {"designer", [&] { testWindow->playMazeText(mazText(rows, 0), QStringLiteral("projekt")); }},
  };
  std::optional<Arrangement> first;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    testWindow->move(m.placed);
    QCoreApplication::processEvents();
    ASSERT_EQ(testWindow->pos(), m.placed);
    std::optional<Arrangement> seen;
    duringGame([&] {
      if (!seen)
        seen = Arrangement{testWindow->pos(), boardWindow->zoom(), boardWindow->frameGeometry()};
      boardWindow->close();
    });
    way.start();
    ASSERT_TRUE(waitForGameEnd());
    for (QTimer* t : timers) t->stop();
    timers.clear();
    ASSERT_TRUE(seen) << "no game was started";
    EXPECT_EQ(seen->testWindow, m.expected) << *seen;
    EXPECT_FALSE(seen->board.intersects(QRect(seen->testWindow, testWindow->frameGeometry().size())))
        << *seen;
    if (!first)
      first = seen;
    else
      EXPECT_EQ(*seen, *first) << "the first way gave " << *first;
  }
}

// The offscreen screen is 800 × 800 and the test window 510 × 148 there.
INSTANTIATE_TEST_SUITE_P(
    Places, StartingWay,
    ::testing::Values(
        // 384 pixels high (388 with the board's frame): whole below the test window once that is
        // moved up to 262, and no further.
        MovedTestWindow{"movedUpAsFarAsTheBoardNeeds", 12, QPoint(100, 400), QPoint(100, 262)},
        // 448 high: to 198 (the frame's bottom edge may pass the screen's).
        MovedTestWindow{"aTallerBoardMovesItHigher", 14, QPoint(100, 400), QPoint(100, 198)},
        // High enough already: it stays where the player put it.
        MovedTestWindow{"staysWhereTheBoardFitsBelow", 12, QPoint(100, 120), QPoint(100, 120)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayingTest, WalkAcrossTheLargestMazeKeepsThePlayerInTheMiddleThird) {
  std::vector<std::string> rows(61, std::string(81, '.'));
  rows.front() = rows.back() = std::string(81, '=');
  for (auto& row : rows) row.front() = row.back() = '=';
  rows[1][1] = 'P';
  testWindow->setSlowdown(1);
  boardWindow->setFrameDelay(0);
  int outside = 0, checks = 0;
  bool clicked = false;
  duringGame([&] {
    const QScrollArea* box = boardWindow->scrollBox;
    const QSize view = box->viewport()->size();
    const int cell = 32 * boardWindow->zoom();
    const struct {
      int value, most, view, player;
    } axes[] = {{box->horizontalScrollBar()->value(), box->horizontalScrollBar()->maximum(),
                 view.width(), game().playerX},
                {box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum(),
                 view.height(), game().playerY}};
    for (const auto& a : axes) {
      // At an end of the board the view can go no further.
      if (a.value == 0 || a.value == a.most) continue;
      ++checks;
      const int left = a.player * cell - a.value;
      if (3 * left < a.view || 3 * (left + cell) > 2 * a.view) ++outside;
    }
    if (game().playerX == 79 && game().playerY == 59)
      testWindow->quit();
    else if (!clicked && game().ticksRun >= 1) {
      clicked = true;  // along the row, then down the last column: nothing in the way
      QTest::mousePress(boardWindow->boardImage, Qt::LeftButton, {},
                        QPoint(79 * cell + 5, 59 * cell + 5));
    }
  });
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("large.maz"), rows, 0)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(QPoint(game().playerX, game().playerY), QPoint(79, 59));
  EXPECT_GT(checks, 0);
  EXPECT_EQ(outside, 0);
  const QScrollArea* box = boardWindow->scrollBox;
  EXPECT_EQ(box->horizontalScrollBar()->value(), box->horizontalScrollBar()->maximum());
  EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
}

TEST(QtTexts, SpeakPolish) {
  const QLocale before;
  const auto polish = installQtPolish();
  ASSERT_TRUE(polish);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Szukaj w:"));
  // Month names and numbers, too.
  EXPECT_EQ(QLocale().toString(QDate(2026, 1, 15), QStringLiteral("d MMMM")),
            QStringLiteral("15 stycznia"));
  EXPECT_EQ(QLocale().formattedDataSize(1500), QStringLiteral("1,46 KiB"));
  QLocale::setDefault(before);
}

}  // namespace
