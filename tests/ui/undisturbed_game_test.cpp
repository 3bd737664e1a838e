// A running game is left alone by every other control. Whatever is clicked in the test window and
// in the designer while a game runs (started by the designer's "Graj" or by the test window
// itself), no second game starts, the running one is neither restarted nor replaced, its ticks go
// on, and it ends as it would have: won by the player's keys, "Gratulacje !" then "Koniec".
// Buttons hidden during the game are clicked all the same, as a stray signal would.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "designer/quota_field.h"
#include "designer/solve_dialog.h"
#include "maze/maze_file.h"
#include "testphase/play_settings.h"
#include "ui/app_fake_dialogs.h"

namespace {

// Won by steps right: the diamond opens the door, the door is the win.
const std::vector<std::string> kWin = {"=====", "=P*E=", "====="};
const std::vector<std::string> kLongerWin = {"=======", "=P*..E=", "======="};

enum class From { Designer, TestWindow };

void PrintTo(From from, std::ostream* os) {
  *os << (from == From::Designer ? "designer" : "testWindow");
}

class UndisturbedGame : public GameWindowTest, public ::testing::WithParamInterface<From> {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    designer = p->designerWindow;
    testWindow->setSlowdown(1);
    testWindow->lowerSlowdown();  // the fastest setting
  }

  template <typename W = QAbstractButton>
  W* testControl(const char* name) {
    W* w = testWindow->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  template <typename W = QAbstractButton>
  W* designerControl(const char* name) {
    W* w = designer->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // A design in the designer, the same as kWin: the player, a diamond and the door in a row.
  void designWin() {
    designer->show();
    QApplication::processEvents();
    designer->createMaze();
    p->tilePalette->chooseTile(PaletteExit);
    designer->pointerPressed(Qt::LeftButton, false, 3 * 32 + 4, 32 + 4);
    designer->pictureClicked();
    p->tilePalette->chooseTile(PaletteDiamond);
    designer->pointerPressed(Qt::LeftButton, false, 2 * 32 + 4, 32 + 4);
    designer->pictureClicked();
    p->tilePalette->quotaField()->setText(QStringLiteral("1"));
    p->tilePalette->quotaExited();
  }

  void pressRight() {
    QCoreApplication::postEvent(boardWindow,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
  }

  DesignerWindow* designer = nullptr;
};

TEST_P(UndisturbedGame, EveryControlClickedDuringAGameLeavesItRunningToItsOwnEnd) {
  const From from = GetParam();
  // 01-a won first, so that "Dalej" leads to 02-b.
  const QString first = folder.writeMaze(QStringLiteral("01-a.maz"), kWin, 1);
  const QString second = folder.writeMaze(QStringLiteral("02-b.maz"), kLongerWin, 1);
  folder.dialogs.openNames = {first};
  duringGame([&] { pressRight(); });
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  for (QTimer* t : timers) t->stop();
  ASSERT_TRUE(testWindow->nextMazeButton->isVisible());
  folder.dialogs.messages.clear();

  designWin();
  const std::string design = formatMaze(designer->model().content());
  ASSERT_TRUE(p->tilePalette->isVisible());

  enum { Starting, Clicked, SolverAnswered, Winning } phase = Starting;
  std::uint32_t ticksAtClicks = 0, lastTicks = 0;
  std::uint64_t lastFrames = 0;
  std::uint8_t maxX = 0, maxY = 0;
  QStringList disturbed;  // what went wrong, and after which click
  QString lastClick = QStringLiteral("(no click yet)");
  QStringList messagesOfClicks;
  int delayAfterRaise = 0, delayAfterLower = 0;
  QSize imageAtZoom2, pictureAtZoom2;
  bool pokazShown = false;

  // After every click, and at every turn: the same game is running, never restarted (its frame
  // count never falls back), never replaced by another maze, never watched instead of played.
  auto check = [&](const QString& what) {
    lastClick = what;
    const Game& session = p->app.game;
    if (!session.running() || !boardWindow->gameRunning())
      disturbed << what + QStringLiteral(": the game stopped");
    if (session.watching()) disturbed << what + QStringLiteral(": a replay started");
    if (session.framesRun() < lastFrames || game().ticksRun < lastTicks)
      disturbed << what + QStringLiteral(": the game started again");
    if (game().maxX != maxX || game().maxY != maxY)
      disturbed << what + QStringLiteral(": another maze was loaded");
    if (from == From::Designer && p->tilePalette->isVisible())
      disturbed << what + QStringLiteral(": the palette covers the game");
    lastFrames = session.framesRun();
    lastTicks = game().ticksRun;
  };
  auto click = [&](QAbstractButton* button, const char* what) {
    if (!button) return;
    button->click();
    check(QString::fromUtf8(what));
  };

  duringGame([&] {
    switch (phase) {
      case Starting: {
        if (game().ticksRun < 1) return;
        maxX = game().maxX;
        maxY = game().maxY;
        check(QStringLiteral("start"));
        // The test window's controls.
        click(testControl("SpinButton1Up"), "slowdown up");
        delayAfterRaise = boardWindow->frameDelay();
        click(testControl("SpinButton1Down"), "slowdown down");
        delayAfterLower = boardWindow->frameDelay();
        if (auto* zoom = testControl<QComboBox>("zoomChooser")) {
          zoom->setCurrentIndex(2);
          emit zoom->activated(2);  // 2×, as chosen in the list
          imageAtZoom2 = boardWindow->boardImage->size();
          pictureAtZoom2 = boardWindow->boardPicture().size();
          check(QStringLiteral("zoom"));
        }
        click(testControl("soundSwitch"), "sound off");
        click(testControl("soundSwitch"), "sound on");
        click(testControl("Load_lab"), "Otwórz, cancelled");
        click(testControl("Relo_lab"), "Otwórz ostatni:");
        click(testControl("Save_BMP"), "bmpSav");
        click(testControl("saveReplayButton"), "Zapisz przebieg");
        click(testControl("watchReplayButton"), "Powtórka");
        click(testControl("openReplayButton"), "Otwórz przebieg");
        // Disabled during a game, so clicks do nothing; their handlers are called as well.
        testWindow->saveReplay();
        check(QStringLiteral("saveReplay, cancelled"));
        testWindow->watchLastGame();
        check(QStringLiteral("watchLastGame"));
        testWindow->openReplay();
        check(QStringLiteral("openReplay, cancelled"));
        click(testControl("helpButton"), "Pomoc");
        click(testControl("mazesButton"), "Labirynty");
        click(testControl("nextMazeButton"), "Dalej");
        click(testControl("Solve_bt"), "s");
        click(testControl("BB_import"), "Import");
        // The designer's.
        click(designerControl("Save_lab"), "Zapisz dzieło, cancelled");
        click(designerControl("playButton"), "Graj");
        click(designerControl("checkButton"), "Sprawdź");
        click(designerControl("Creat_lab"), "Nowy");
        click(designerControl("undoButton"), "Cofnij");
        click(designerControl("redoButton"), "Ponów");
        click(designerControl("undoButton"), "Cofnij again");
        click(designerControl("Load_lab"), "designer's Otwórz, cancelled");
        click(designerControl("Load_last"), "designer's Otwórz ostatni :");
        click(designerControl("undoButton"), "Cofnij the load");
        click(designerControl("paletteButton"), "Paleta");
        click(designerControl("solveButton"), "Czy da się przejść?");
        messagesOfClicks = folder.dialogs.messages;
        folder.dialogs.messages.clear();
        ticksAtClicks = game().ticksRun;
        phase = Clicked;
        return;
      }
      case Clicked: {
        check(QStringLiteral("waiting for the solver"));
        auto* dialog = designer->findChild<SolveDialog*>(QStringLiteral("solveDialog"));
        if (!dialog) {
          disturbed << QStringLiteral("no solver dialog");
          phase = SolverAnswered;
          return;
        }
        if (dialog->searching()) return;
        auto* pokaz = dialog->findChild<QPushButton*>(QStringLiteral("solveShowButton"));
        pokazShown = pokaz && pokaz->isVisible();
        if (pokazShown) click(pokaz, "Pokaż");
        click(dialog->findChild<QPushButton*>(QStringLiteral("solveCloseButton")),
              "closing the solver");
        phase = SolverAnswered;
        return;
      }
      case SolverAnswered:
        check(QStringLiteral("after the clicks"));
        // The game runs on for a while before it is won.
        if (game().ticksRun >= ticksAtClicks + 3) phase = Winning;
        return;
      case Winning:
        // Once won, the board still shows the game's messages while the session has ended.
        if (!p->app.game.running()) return;
        check(QStringLiteral("winning"));
        pressRight();
        return;
    }
  });

  if (from == From::Designer) {
    testWindow->hide();  // as when the designer is open: the test window shows for the game
    designerControl("playButton")->click();
  } else {
    testWindow->nextMazeButton->click();
  }
  ASSERT_TRUE(boardWindow->gameRunning()) << "no game started";
  ASSERT_TRUE(waitForGameEnd()) << "the game did not end; last click: "
                                << lastClick.toStdString();
  for (QTimer* t : timers) t->stop();

  EXPECT_EQ(phase, Winning);
  EXPECT_TRUE(disturbed.isEmpty()) << disturbed.join('\n').toStdString();
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join('\n').toStdString();
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_TRUE(p->app.game.won());
  EXPECT_GE(game().ticksRun, ticksAtClicks + 3) << "the ticks did not go on";
  // The clicks that take effect during a game did: the speed, the zoom; "Sprawdź" answered.
  EXPECT_EQ(delayAfterRaise, 10);
  EXPECT_EQ(delayAfterLower, 5);
  EXPECT_EQ(imageAtZoom2, pictureAtZoom2 * 2);
  EXPECT_EQ(messagesOfClicks, QStringList{QStringLiteral("Nie widzę usterek.")});
  EXPECT_TRUE(pokazShown) << "the solver found no win to show";

  // The game's whole recording is steps right: nothing else was taken.
  const Replay& played = p->app.game.lastGame();
  ASSERT_FALSE(played.events.empty());
  for (const ReplayEvent& e : played.events) {
    EXPECT_EQ(e.kind, ReplayEvent::Kind::Key);
    EXPECT_EQ(e.key, Key::Right);
  }

  // Afterwards each window is back as that game left it.
  EXPECT_FALSE(boardWindow->isVisible());
  EXPECT_TRUE(testWindow->openButton->isVisibleTo(testWindow));
  EXPECT_TRUE(designer->isVisible());
  EXPECT_TRUE(p->tilePalette->isVisible());
  EXPECT_EQ(formatMaze(designer->model().content()), design);
  if (from == From::Designer) {
    EXPECT_FALSE(testWindow->isVisible());
    EXPECT_EQ(p->app.names.lastFileName, first);
    EXPECT_FALSE(playSettings::won(second));
  } else {
    EXPECT_TRUE(testWindow->isVisible());
    EXPECT_EQ(p->app.names.lastFileName, second);
    EXPECT_TRUE(playSettings::won(second));
  }
}

INSTANTIATE_TEST_SUITE_P(StartedBy, UndisturbedGame,
                         ::testing::Values(From::Designer, From::TestWindow),
                         [](const auto& info) {
                           return info.param == From::Designer ? "designersGraj"
                                                               : "testWindowsDalej";
                         });

}  // namespace
