// The designer's running check: after every change of the design a short search in the
// background says beside the status line whether the design can be won, a later change cancels
// the search of an earlier one, and "Pokaż" plays the win it found.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "designer/designer_window.h"
#include "designer/live_win_check.h"
#include "designer/palette_window.h"
#include "designer/quota_field.h"
#include "maze/maze_file.h"
#include "solver/solver.h"
#include "ui/app_fake_dialogs.h"

namespace {

const QString kUnknown = QStringLiteral("? nie wiem jeszcze");

class LiveCheck : public ::testing::Test {
 protected:
  LiveCheck() {
    folder.create();
    p = folder.program.get();
    designer().show();
    QApplication::processEvents();
    check = designer().findChild<LiveWinCheck*>(QStringLiteral("liveWinCheck"));
    label = designer().findChild<QLabel*>(QStringLiteral("liveWinLabel"));
    show = designer().findChild<QPushButton*>(QStringLiteral("showLiveWinButton"));
  }
  DesignerWindow& designer() { return *p->designerWindow; }

  // The player, a diamond and the door in a row: two steps right win.
  void openShortWin() {
    designer().openMazeFile(
        folder.writeMaze(QStringLiteral("short.maz"), {"======", "=P*:E=", "=::::=", "======"}, 1));
  }
  void setQuota(int quota) {
    p->tilePalette->quotaField()->setText(QString::number(quota));
    p->tilePalette->quotaExited();
  }
  void paint(PaletteButton tile, int x, int y) {
    p->tilePalette->chooseTile(tile);
    designer().pointerPressed(Qt::LeftButton, false, x * 32 + 4, y * 32 + 4);
    designer().pictureClicked();
  }
  // Lets the event loop run until the check has answered (a generous guard: a fault fails the
  // test instead of hanging it).
  bool waitForAnswer() {
    QElapsedTimer guard;
    guard.start();
    while (check->state() != LiveWinCheck::State::Answered && guard.elapsed() < 60000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    return check->state() == LiveWinCheck::State::Answered;
  }
  bool waitForSearch() {
    QElapsedTimer guard;
    guard.start();
    while (!check->searching() && guard.elapsed() < 60000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    return check->searching();
  }
  // What the solver says of the design as it stands, searching as the check does.
  SolverResult solveDesign() {
    SolverLimits limits;
    limits.threads = 1;
    return solveMaze(formatMaze(designer().model().content()), "projekt",
                     folder.dialogs.clockSeed(), limits);
  }

  ProgramFolder folder;
  PebbrixProgram* p = nullptr;
  LiveWinCheck* check = nullptr;
  QLabel* label = nullptr;
  QPushButton* show = nullptr;
};

TEST_F(LiveCheck, EveryEditIsAnsweredBesideTheStatusLine) {
  ASSERT_TRUE(check && label && show);
  struct Step {
    const char* what;
    std::function<void()> edit;
    QString said;  // empty: a win, in the ticks the solver finds
  };
  const Step steps[] = {
      {"opened", [&] { openShortWin(); }, {}},
      {"quota above the diamonds", [&] { setQuota(2); },
       QStringLiteral("✘ nie do wygrania: labirynt da najwyżej 1 diamentów, a trzeba zebrać 2")},
      {"undone", [&] { designer().undo(); }, {}},
      {"no door", [&] { paint(PaletteGrass, 4, 1); },
       QStringLiteral("✘ nie do wygrania: w labiryncie nie ma wyjścia")},
      {"redrawn", [&] { designer().undo(); }, {}},
  };
  for (const Step& s : steps) {
    s.edit();
    // At once, before any search has answered: nothing known, nothing to show.
    EXPECT_EQ(designer().liveWinText(), kUnknown) << s.what;
    EXPECT_FALSE(show->isEnabled()) << s.what;
    ASSERT_TRUE(waitForAnswer()) << s.what;
    QString expected = s.said;
    if (expected.isEmpty()) {
      const SolverResult solved = solveDesign();
      ASSERT_EQ(solved.answer, SolverAnswer::Found) << s.what;
      expected = QStringLiteral("✔ do wygrania (%1 ticków)").arg(solved.ticks);
    }
    EXPECT_EQ(designer().liveWinText(), expected) << s.what;
    EXPECT_EQ(label->toolTip(), expected) << s.what;
    EXPECT_TRUE(expected.startsWith(label->text().chopped(1))) << s.what;  // whole or cut with …
    EXPECT_EQ(show->isEnabled(), s.said.isEmpty()) << s.what;
  }
  // The status line keeps its own text; the verdict and its button lie beside it.
  EXPECT_TRUE(designer().statusText().startsWith(QStringLiteral("Kolumna –, wiersz –")));
  auto* statusLine = designer().findChild<QLabel*>(QStringLiteral("statusLine"));
  auto* zoom = designer().findChild<QWidget*>(QStringLiteral("zoomButton"));
  const int textEnd =
      statusLine->x() + statusLine->fontMetrics().horizontalAdvance(statusLine->text());
  EXPECT_LE(textEnd, label->x());
  EXPECT_LE(label->geometry().right(), show->x());
  EXPECT_LT(show->geometry().right(), zoom->x());
  EXPECT_TRUE(show->isVisible());
}

// A change while the search of the one before runs: that search is cancelled, its answer never
// shows, and the verdict is the last change's. Leaving the designer stops the search too.
TEST_F(LiveCheck, ALaterEditCancelsTheSearchOfAnEarlierOne) {
  openShortWin();
  ASSERT_TRUE(waitForAnswer());
  std::vector<std::string> answeredFor;
  QObject::connect(check, &LiveWinCheck::answered, check,
                   [&] { answeredFor.push_back(check->mazeText()); });
  // Lava and a quota far above anything at hand: no quick proof, the search goes on.
  paint(PaletteLava, 2, 2);
  setQuota(40);
  ASSERT_TRUE(waitForSearch());
  setQuota(1);
  ASSERT_TRUE(waitForAnswer());
  const std::string last = formatMaze(designer().model().content());
  const std::vector<std::string> lastOnly{last};
  EXPECT_EQ(answeredFor, lastOnly);
  const QString won = QStringLiteral("✔ do wygrania (%1 ticków)").arg(solveDesign().ticks);
  EXPECT_EQ(designer().liveWinText(), won);

  setQuota(40);
  ASSERT_TRUE(waitForSearch());
  designer().reject();
  EXPECT_FALSE(check->searching());
  EXPECT_EQ(designer().liveWinText(), QString());
  EXPECT_EQ(answeredFor.size(), 1u);
}

TEST_F(LiveCheck, PokazPlaysTheWinFoundToGratulacje) {
  openShortWin();
  ASSERT_TRUE(waitForAnswer());
  ASSERT_TRUE(show->isEnabled()) << designer().liveWinText().toStdString();
  const std::string design = formatMaze(designer().model().content());
  p->testWindow->setSlowdown(1);
  p->testWindow->lowerSlowdown();  // the fastest setting
  show->click();
  ASSERT_TRUE(waitForGameEnd(*p->boardWindow));
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
  EXPECT_TRUE(designer().isVisible());
  EXPECT_EQ(formatMaze(designer().model().content()), design);
  EXPECT_TRUE(show->isEnabled()) << "the design is as it was: its win is still known";
}

}  // namespace
