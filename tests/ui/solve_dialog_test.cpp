// "Czy da się przejść?": the dialog runs the solver on its own thread while the event loop goes
// on, tells the answer in Polish, offers "Pokaż" for a win, and "Anuluj" stops the search.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>

#include <gtest/gtest.h>

#include "desktop/app_context.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "designer/quota_field.h"
#include "designer/solve_dialog.h"
#include "testphase/test_window.h"
#include "maze/maze_file.h"
#include "support/maze_picture.h"
#include "ui/app_fake_dialogs.h"
#include "support/sample_maze.h"

namespace {

// Lets the event loop run until the dialog's search has ended (or a generous guard has passed,
// so that a fault fails the test instead of hanging it).
void waitForAnswer(SolveDialog& dialog) {
  QElapsedTimer guard;
  guard.start();
  while ((dialog.searching() || dialog.findChild<QPushButton*>("solveCancelButton")->isVisible()) &&
         dialog.isVisible() && guard.elapsed() < 120000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
}

QString status(SolveDialog& dialog) {
  return dialog.findChild<QLabel*>(QStringLiteral("solveStatus"))->text();
}

SolverLimits limits() {
  SolverLimits l;
  l.seconds = 60;
  l.memoryBytes = std::size_t{256} << 20;
  return l;
}

TEST(SolveDialog, FindsAWinAndOffersToShowIt) {
  const std::string maze = mazText({"==========",
                                    "=P:O:*::.=",
                                    "=::*:O:*:=",
                                    "=:O::::::=",
                                    "=*::.O:E:=",
                                    "=========="},
                                   4);
  SolveDialog dialog(maze, 7, limits());
  dialog.show();
  dialog.start();
  waitForAnswer(dialog);
  ASSERT_EQ(dialog.result().answer, SolverAnswer::Found);
  EXPECT_TRUE(status(dialog).startsWith(QStringLiteral("Da się przejść: gracz wygrywa w takcie ")))
      << status(dialog).toStdString();
  QPushButton* show = dialog.findChild<QPushButton*>(QStringLiteral("solveShowButton"));
  ASSERT_TRUE(show->isVisible());
  EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("solveCancelButton"))->isVisible());

  QStringList shown;
  QObject::connect(&dialog, &SolveDialog::showSolution,
                   [&shown](const QString& replay) { shown << replay; });
  show->click();
  ASSERT_EQ(shown.size(), 1);
  const QString replay = shown.front();
  EXPECT_TRUE(replay.contains(QStringLiteral("\nseed 7\n"))) << replay.toStdString();
  EXPECT_TRUE(replayWins(maze, 7, dialog.result().input));
  EXPECT_FALSE(dialog.isVisible());
}

TEST(SolveDialog, SaysWhenTheMazeCannotBeWon) {
  SolveDialog dialog(mazText({"==========",
                              "=P:*::*::=",
                              "=::::::===",
                              "=::::::=E=",
                              "=========="},
                             2),
                     1, limits());
  dialog.show();
  dialog.start();
  waitForAnswer(dialog);
  EXPECT_EQ(status(dialog),
            QStringLiteral("Nie da się przejść: ściany, których nic nie rozbije, odcinają gracza "
                           "od wyjścia."));
  EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("solveShowButton"))->isVisible());
  EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("solveCloseButton"))->isVisible());
}

TEST(SolveDialog, AnulujStopsTheSearchAndCloses) {
  std::string maze, error;
  ASSERT_TRUE(readWholeFile(
      (std::filesystem::path(PEBBRIX_SOURCE_DIR) / "data" / "Maze" / "5-mistrzowie" / "12-the-great-deep.maz")
          .string(),
      maze, error))
      << error;
  SolveDialog dialog(maze, 1, limits());
  dialog.show();
  dialog.start();
  // The event loop goes on while the solver searches: the progress line is kept up to date.
  QApplication::processEvents(QEventLoop::AllEvents, 300);
  ASSERT_TRUE(dialog.searching());
  EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("solveProgress"))
                  ->text()
                  .startsWith(QStringLiteral("Sprawdzone stany: ")));
  dialog.findChild<QPushButton*>(QStringLiteral("solveCancelButton"))->click();
  waitForAnswer(dialog);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.result().cancelled);
}

TEST(SolveDialog, TheDesignersButtonAsksAboutTheMazeBeingDesigned) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  AppContext app;
  app.names.mazeFolder = dir.path() + QStringLiteral("/");
  app.names.lastSavePath = dir.path() + QStringLiteral("/lastsave.txt");
  app.dialogs = &dialogs;
  DesignerWindow designer(app);
  TilePalette palette(app, designer, &designer);
  designer.setTilePalette(&palette);
  designer.show();
  QPushButton* solve = designer.findChild<QPushButton*>(QStringLiteral("solveButton"));
  ASSERT_NE(solve, nullptr);
  EXPECT_FALSE(solve->isVisible());  // only while a maze is edited
  designer.findChild<QPushButton*>(QStringLiteral("Creat_lab"))->click();
  ASSERT_TRUE(solve->isVisible());
  EXPECT_EQ(solve->geometry(), QRect(64, 32, 292, 25));
  EXPECT_EQ(solve->text(), QStringLiteral("Czy da się przejść?"));
  solve->click();
  SolveDialog* dialog = designer.findChild<SolveDialog*>(QStringLiteral("solveDialog"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  waitForAnswer(*dialog);
  // A new maze has no diamonds to collect: its quota of 0 never opens the door.
  EXPECT_EQ(dialog->result().answer, SolverAnswer::NotWinnable);
  dialog->close();
}

TEST(SolveDialog, PokazPlaysTheFoundWinInTheBoardWindow) {
  ProgramFolder folder;
  folder.create();
  PebbrixProgram& p = *folder.program;
  DesignerWindow& designer = *p.designerWindow;
  designer.show();
  QApplication::processEvents();
  designer.createMaze();
  // The player two steps from a diamond, the door one step further: the quota opens it.
  p.tilePalette->chooseTile(PaletteExit);
  designer.pointerPressed(Qt::LeftButton, false, 4 * 32 + 4, 32 + 4);
  designer.pictureClicked();
  p.tilePalette->chooseTile(PaletteDiamond);
  designer.pointerPressed(Qt::LeftButton, false, 3 * 32 + 4, 32 + 4);
  designer.pictureClicked();
  p.tilePalette->quotaField()->setText(QStringLiteral("1"));
  p.tilePalette->quotaExited();
  const std::string design = formatMaze(designer.model().content());
  p.testWindow->setSlowdown(1);
  p.testWindow->lowerSlowdown();  // the fastest setting

  designer.findChild<QPushButton*>(QStringLiteral("solveButton"))->click();
  SolveDialog* dialog = designer.findChild<SolveDialog*>(QStringLiteral("solveDialog"));
  ASSERT_NE(dialog, nullptr);
  waitForAnswer(*dialog);
  ASSERT_EQ(dialog->result().answer, SolverAnswer::Found);
  dialog->findChild<QPushButton*>(QStringLiteral("solveShowButton"))->click();
  ASSERT_TRUE(waitForGameEnd(*p.boardWindow));

  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(formatMaze(designer.model().content()), design);
}

// A design the solver cannot settle quickly: lava and a quota far above anything at hand, so
// that no quick proof applies and the search goes on until its limit.
void designLongSearch(DesignerWindow& designer, TilePalette& palette) {
  designer.findChild<QPushButton*>(QStringLiteral("Creat_lab"))->click();
  // Beside the player at (1, 1): lava, then the door.
  palette.chooseTile(PaletteLava);
  designer.pointerPressed(Qt::LeftButton, false, 3 * 32 + 4, 32 + 4);
  designer.pictureClicked();
  palette.chooseTile(PaletteExit);
  designer.pointerPressed(Qt::LeftButton, false, 4 * 32 + 4, 32 + 4);
  designer.pictureClicked();
  palette.quotaField()->setText(QStringLiteral("40"));
  palette.quotaExited();
}

// The designer's dialog closed with its close box while the search runs: the search stops, the
// dialog goes (it deletes itself on closing), and the designer carries on; then the designer
// itself goes while a second search runs, which stops that one too.
TEST(SolveDialog, ClosingItWhileTheSearchRunsStopsTheSearch) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  AppContext app;
  app.names.mazeFolder = dir.path() + QStringLiteral("/");
  app.names.lastSavePath = dir.path() + QStringLiteral("/lastsave.txt");
  app.dialogs = &dialogs;
  QElapsedTimer clock;
  QPointer<SolveDialog> second;
  {
    DesignerWindow designer(app);
    TilePalette palette(app, designer, &designer);
    designer.setTilePalette(&palette);
    designer.show();
    designLongSearch(designer, palette);
    QPushButton* solve = designer.findChild<QPushButton*>(QStringLiteral("solveButton"));
    solve->click();
    QPointer<SolveDialog> dialog = designer.findChild<SolveDialog*>(QStringLiteral("solveDialog"));
    ASSERT_FALSE(dialog.isNull());
    QApplication::processEvents(QEventLoop::AllEvents, 300);
    ASSERT_TRUE(dialog->searching());

    clock.start();
    dialog->close();
    while (!dialog.isNull() && clock.elapsed() < 20000) {
      QApplication::processEvents(QEventLoop::AllEvents, 50);
      // Outside a running event loop the dialog's deletion on closing waits for this.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_TRUE(dialog.isNull()) << "the dialog is still there " << clock.elapsed()
                                 << " ms later, visible " << dialog->isVisible() << ", searching "
                                 << dialog->searching() << ", " << status(*dialog).toStdString();
    EXPECT_LT(clock.elapsed(), 5000) << "the search stops within a moment";
    EXPECT_TRUE(dialogs.errors.isEmpty());

    // The designer works on: it asks again, and is closed with the search running.
    solve->click();
    second = designer.findChild<SolveDialog*>(QStringLiteral("solveDialog"));
    ASSERT_FALSE(second.isNull());
    QApplication::processEvents(QEventLoop::AllEvents, 300);
    ASSERT_TRUE(second->searching());
    clock.restart();
  }
  EXPECT_TRUE(second.isNull());
  EXPECT_LT(clock.elapsed(), 5000) << "the search stops within a moment";
}

std::string greatDeep() {
  std::string maze, error;
  EXPECT_TRUE(readWholeFile(sampleMazePath("12-the-great-deep").string(), maze, error))
      << error;
  return maze;
}

TEST(SolveDialog, TheMakerChoosesHowLongItSearches) {
  SolveDialog dialog(greatDeep(), 1, limits());
  auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("solveTimeChoice"));
  ASSERT_NE(choice, nullptr);
  QStringList texts;
  for (int i = 0; i < choice->count(); ++i) texts << choice->itemText(i);
  EXPECT_EQ(texts, (QStringList{QStringLiteral("10 s"), QStringLiteral("1 min"),
                                QStringLiteral("5 min"), QStringLiteral("do „Anuluj”")}));
  EXPECT_EQ(choice->currentText(), QStringLiteral("1 min"));  // the limit it was given
}

// A time other than the usual ones is a choice of its own; when it passes, the answer is the
// time limit's, not a cancelled search.
TEST(SolveDialog, TheChosenTimeEndsTheSearch) {
  SolverLimits shortTime = limits();
  shortTime.seconds = 0.5;
  SolveDialog dialog(greatDeep(), 1, shortTime);
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("solveTimeChoice"))->currentText(),
            QStringLiteral("0,5 s"));
  dialog.show();
  dialog.start();
  waitForAnswer(dialog);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result().answer, SolverAnswer::NotFound);
  EXPECT_FALSE(dialog.result().cancelled);
  EXPECT_EQ(status(dialog), QStringLiteral("Nie znalazłem przejścia, ale to nie dowód, że go nie "
                                           "ma: upłynął czas na szukanie."));
}

// Chosen during the search, "do Anuluj" lets it run past the time it started with.
TEST(SolveDialog, UntilAnulujSearchesOnUntilAnuluj) {
  SolverLimits shortTime = limits();
  shortTime.seconds = 0.5;
  SolveDialog dialog(greatDeep(), 1, shortTime);
  dialog.show();
  dialog.start();
  QApplication::processEvents(QEventLoop::AllEvents, 100);
  auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("solveTimeChoice"));
  choice->setCurrentIndex(choice->findText(QStringLiteral("do „Anuluj”")));
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(dialog.searching());
  dialog.findChild<QPushButton*>(QStringLiteral("solveCancelButton"))->click();
  waitForAnswer(dialog);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.result().cancelled);
}

}  // namespace
