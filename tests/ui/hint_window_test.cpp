// "Podpowiedź" in the middle of a game: the game stands still while the solver searches, the
// way it finds shows over the board and wins when followed, and the win says it had help.
#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "game/replay.h"
#include "support/sample_maze.h"
#include "testphase/game_hint.h"
#include "testphase/play_settings.h"
#include "ui/app_fake_dialogs.h"

namespace {

// Plays whole games through the windows and asks for hints on the way. The callback given to
// duringGame runs again and again while a game goes on, and each game test keeps a small state
// there that moves from playing, through asking, to going on or quitting; the checks follow once
// the game has ended. Key lists, from a stored solution or from the hint itself, are turned into
// key presses at the tick each belongs to. The last test leaves the windows out and checks only
// how wins are remembered.
Qt::Key qtKey(Key key) {
  switch (key) {
    case Key::Left: return Qt::Key_Left;
    case Key::Up: return Qt::Key_Up;
    case Key::Right: return Qt::Key_Right;
    case Key::Down: return Qt::Key_Down;
    default: return Qt::Key_Escape;
  }
}

class HintTest : public GameWindowTest {
 protected:
  // The base set-up has to run first, because the next lines already use testWindow.
  void SetUp() override {
    GameWindowTest::SetUp();
    testWindow->setSlowdown(1);
    testWindow->lowerSlowdown();
  }
  // Presses each key on the board in the frames that lead to its tick.
  void pressKeys(const std::vector<SolverKey>& keys, std::size_t& next) {
    // A key for tick n is pressed while n - 1 ticks have run: with 4 run, the key for tick 5 goes
    // out and keys for ticks 1 to 4 still in the list are dropped as too late. The list must
    // therefore be in rising order of ticks. Moving next past a pressed key keeps later calls
    // before the same tick from pressing it again.
    const std::uint32_t tick = game().ticksRun + 1;
    while (next < keys.size() && keys[next].tick < tick) ++next;
    if (next < keys.size() && keys[next].tick == tick) {
      QTest::keyClick(boardWindow, qtKey(keys[next].key));
      ++next;
    }
  }
};

// The hint's progress windows on the screen.
int visibleHintWindows() {
  int shown = 0;
  // Hidden progress windows may still be among the top-level widgets, so only visible ones count.
  // Each comparison adds 0 or 1, and the cast's null stops the test before isVisible is called.
  for (QWidget* w : QApplication::topLevelWidgets())
    shown += qobject_cast<HintProgress*>(w) && w->isVisible();
  return shown;
}

// Keeps the replay's order, which pressKeys relies on.
std::vector<SolverKey> keysOf(const Replay& replay) {
  std::vector<SolverKey> keys;
  for (const ReplayEvent& e : replay.events) keys.push_back({e.tick, e.key});
  return keys;
}

}  // namespace

TEST_F(HintTest, TheGameWaitsForTheHintAndItsWayWins) {
  const QString maze = folder.writeFile(QStringLiteral("02-mind-the-stones.maz"),
                                        sampleMazeText("02-mind-the-stones"));
  Replay solution;
  std::string error;
  ASSERT_TRUE(readReplayFile(std::string(PEBBRIX_SOURCE_DIR) +
                                 "/tests/solutions/1-pierwsze-kroki/02-mind-the-stones.in",
                             solution, error))
      << error;
  // The player goes the known way for 30 ticks, asks, and then does as the hint says.
  std::vector<SolverKey> before = keysOf(solution);
  // The first 30 keys reach at least to tick 30 if no two share a tick. A solution with fewer keys
  // would be padded with default entries by resize.
  before.resize(30);
  const std::uint32_t askAt = 30;
  GameHint* hint = testWindow->hint();
  ASSERT_TRUE(hint);
  enum { Playing, Asked, Following } phase = Playing;
  std::size_t next = 0;
  std::uint64_t framesAtAsk = 0;
  bool stoodStill = true, arrowsShown = false, arrowsGone = false, windowGoneWithAnswer = false;
  int mostWindows = 0;
  HintStep first;
  std::uint32_t askedAt = 0;
  // The lambda holds references to the locals above, which stay alive because waitForGameEnd is
  // called in this same function.
  duringGame([&] {
    switch (phase) {
      case Playing:
        pressKeys(before, next);
        if (game().ticksRun < askAt) return;
        // The real tick is noted, since a call may come after tick 30 has already passed; the
        // checks on the recorded hint use this number.
        askedAt = game().ticksRun;
        QTest::keyClick(boardWindow, Qt::Key_H);
        // Read after the key press, so this is the count that must not change during the search.
        framesAtAsk = p->app.game.framesRun();
        phase = Asked;
        return;
      case Asked: {
        // Once false it stays false, so a single frame run in any call during the search is enough
        // to fail.
        stoodStill = stoodStill && p->app.game.framesRun() == framesAtAsk;
        // Asked again while it searches: the one window comes forward, no second one opens.
        if (hint->searching()) QTest::keyClick(boardWindow, Qt::Key_H);
        // Counted after the repeated key press, so that a second window opened by it would be
        // seen.
        mostWindows = std::max(mostWindows, visibleHintWindows());
        // Waits for both the end of the search and the arrows. A search ending without a way
        // leaves the phase at Asked, which the check after the game reports.
        if (hint->searching() || !boardWindow->showingHint()) return;
        windowGoneWithAnswer = visibleHintWindows() == 0 && !hint->progress();
        const std::vector<HintStep>& path = boardWindow->boardImage->hintPath();
        first = path.front();
        // The arrows are over the board, not in its picture.
        const QImage shown = boardWindow->boardImage->grab().toImage();
        // Cells are 32 pixels wide before zoom and 16 leads to the middle: for x = 3 at zoom 2
        // this is (3 * 32 + 16) * 2 = 224.
        const QPoint centre((first.x * 32 + 16) * boardWindow->zoom(),
                            (first.y * 32 + 16) * boardWindow->zoom());
        // The grabbed widget is zoomed and the board's picture is not, so the point is divided
        // back, 224 to 112 at zoom 2. Differing colours there mean that something is drawn over
        // the picture.
        arrowsShown = shown.pixel(centre) != boardWindow->boardPicture().pixel(
                                                 centre / boardWindow->zoom());
        // The index so far belonged to the stored solution's keys; the hint's list is read from
        // its start.
        next = 0;
        phase = Following;
        [[fallthrough]];
      }
      case Following: {
        const std::vector<SolverKey>& keys = hint->shownKeys();
        // True only until the hint is taken up. Afterwards either next has moved on or the board
        // is no longer paused, and pressKeys does the rest.
        if (next == 0 && boardWindow->paused()) {
          // The first step resumes the game; a hint that begins with waiting is left by resuming.
          if (keys.front().tick == game().ticksRun + 1) {
            QTest::keyClick(boardWindow, qtKey(keys.front().key));
            // The first key has just gone out; without this pressKeys would start again from it.
            next = 1;
          } else {
            // If the first key is for tick 35 and 30 have run, next stays 0 and pressKeys waits
            // for tick 35.
            boardWindow->setPaused(false);
          }
          arrowsGone = !boardWindow->showingHint() && !boardWindow->paused();
          return;
        }
        pressKeys(keys, next);
        return;
      }
    }
  });
  folder.dialogs.openNames = {maze};
  EXPECT_FALSE(testWindow->hintButton->isEnabled()) << "no game, no hint";
  testWindow->openMaze();
  EXPECT_TRUE(testWindow->hintButton->isEnabled());
  ASSERT_TRUE(waitForGameEnd(120));

  // Comes first because the flags below say nothing unless the game got as far as following the
  // hint.
  ASSERT_EQ(phase, Following);
  EXPECT_TRUE(stoodStill) << "no frame ran while the hint was searched for";
  EXPECT_TRUE(windowGoneWithAnswer) << "the progress window goes by itself with the answer";
  EXPECT_EQ(mostWindows, 1);
  EXPECT_TRUE(arrowsShown);
  EXPECT_TRUE(arrowsGone) << "going on from the hint takes its arrows away";
  EXPECT_TRUE(p->app.game.won());
  EXPECT_TRUE(folder.dialogs.messages.contains(QStringLiteral("Gratulacje !")));
  // The hint is recorded under the tick about to run, counted as the keys are: asked after 30
  // ticks, it is noted at 31.
  EXPECT_EQ(p->app.game.lastGame().hints, std::vector<std::uint32_t>{askedAt + 1});
  EXPECT_NE(formatReplay(p->app.game.lastGame()).find("# hint " + std::to_string(askedAt + 1)),
            std::string::npos);
  EXPECT_TRUE(playSettings::wonOnlyWithHint(maze));
  EXPECT_TRUE(testWindow->wonMark->isVisible());
  EXPECT_EQ(testWindow->wonMark->text(), QStringLiteral("wygrana z podpowiedzią"));
  EXPECT_FALSE(testWindow->hintButton->isEnabled());
}

namespace {

struct NoHintCase {
  const char* name;
  int quota;       // of the corridor's one diamond
  double seconds;  // the search's time
  const char* says;
};
void PrintTo(const NoHintCase& c, std::ostream* os) { *os << c.name; }

// Taking over HintTest brings its speed setting and helpers to the parameterised cases.
class NoHint : public HintTest, public ::testing::WithParamInterface<NoHintCase> {};

}  // namespace

TEST_P(NoHint, IsSaidAndTheGameGoesOnWithoutAMark) {
  const NoHintCase& c = GetParam();
  testWindow->hint()->setSeconds(c.seconds);
  enum { Playing, Asked, Resumed } phase = Playing;
  std::uint32_t askedAt = 0;
  duringGame([&] {
    // Three steps: ask after at least 3 ticks, wait until the board is no longer paused, then let
    // 2 more ticks run before quitting. Asked at tick 3, the game is left at 5 or later, which
    // shows that it really moves again.
    if (phase == Playing && game().ticksRun >= 3) {
      askedAt = game().ticksRun;
      testWindow->hintButton->click();
      phase = Asked;
    } else if (phase == Asked && !boardWindow->paused()) {
      phase = Resumed;
    } else if (phase == Resumed && game().ticksRun >= askedAt + 2) {
      testWindow->quit();
    }
  });
  folder.dialogs.openNames = {
      folder.writeMaze(QStringLiteral("corridor.maz"), {"=======", "=P.*.E=", "======="}, c.quota)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(phase, Resumed);
  // The whole list is compared, so the answer must be said exactly once and quitting must add no
  // message.
  EXPECT_EQ(folder.dialogs.messages, QStringList{QString::fromUtf8(c.says)});
  EXPECT_TRUE(p->app.game.lastGame().hints.empty());
}

// In the first case 2 diamonds are asked for and the corridor has 1, so no play can win. In the
// second the maze can be won, but the search is given 0 seconds.
INSTANTIATE_TEST_SUITE_P(
    Answers, NoHint,
    ::testing::Values(NoHintCase{"Lost", 2, 30, "Nie da się już wygrać"},
                      NoHintCase{"TimeUp", 1, 0, "Nie znalazłem podpowiedzi"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The ways a person stops a hint's search: its button, Escape, the window's close box.
enum class Stop { Anuluj, Escape, CloseBox };
class StopHint : public HintTest, public ::testing::WithParamInterface<Stop> {};

}  // namespace

TEST_P(StopHint, EndsTheSearchClosesTheWindowAndTheGameGoesOn) {
  // A field of grass to dig for ever: the diamond it needs must come from a butterfly that no
  // blast can reach, which no quick look shows.
  std::vector<std::string> field(14, "=" + std::string(20, ':') + "=");
  field.front() = field.back() = std::string(22, '=');
  field[1][1] = 'P';
  field[12][20] = 'E';
  // The only loose diamond. The maze is written with a quota of 2, so the other has to come from
  // the walled-in butterfly.
  field[6][10] = '*';
  field[9] = "=:::::::::::###::::::=";
  field[10] = "=:::::::::::#B#::::::=";
  field[11] = "=:::::::::::###::::::=";
  GameHint* hint = testWindow->hint();
  bool cancelled = false, resumedQuietly = false, goneAtOnce = false;
  duringGame([&] {
    // The key is pressed only while no search runs. If the search has begun but its window is not
    // visible yet, no branch applies and the next call looks again.
    if (!cancelled && game().ticksRun >= 2 && !hint->searching()) {
      QTest::keyClick(boardWindow, Qt::Key_H);
      return;
    }
    if (!cancelled && hint->progress() && hint->progress()->isVisible()) {
      HintProgress* window = hint->progress();
      auto* anuluj = window->findChild<QPushButton*>(QStringLiteral("hintCancelButton"));
      // Leaves only this call of the lambda, not the test.
      ASSERT_TRUE(anuluj);
      EXPECT_EQ(anuluj->text(), QStringLiteral("Anuluj"));
      switch (GetParam()) {
        case Stop::Anuluj: anuluj->click(); break;
        case Stop::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
        case Stop::CloseBox: window->close(); break;
      }
      // Set once the window has been told to go, so the stop happens once and later calls reach
      // the branch below.
      cancelled = true;
      // At once, not when the search next looks up.
      goneAtOnce = visibleHintWindows() == 0 && !hint->searching() && !boardWindow->paused();
      return;
    }
    if (cancelled && !hint->searching() && !boardWindow->paused()) {
      // Looked at before quitting, so that only messages caused by the stop can count.
      resumedQuietly = folder.dialogs.messages.isEmpty();
      testWindow->quit();
    }
  });
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("field.maz"), field, 2)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(goneAtOnce);
  EXPECT_TRUE(resumedQuietly);
  EXPECT_TRUE(p->app.game.lastGame().hints.empty());
}

// The function gives each case its name. GoogleTest accepts no empty name, so the last return only
// completes the function for values outside the enum.
INSTANTIATE_TEST_SUITE_P(Ways, StopHint,
                         ::testing::Values(Stop::Anuluj, Stop::Escape, Stop::CloseBox),
                         [](const auto& info) {
                           switch (info.param) {
                             case Stop::Anuluj: return "Anuluj";
                             case Stop::Escape: return "Escape";
                             case Stop::CloseBox: return "CloseBox";
                           }
                           return "";
                         });

TEST(WonList, AWinWithoutAHintOutweighsWinsWithOne) {
  struct Case {
    std::vector<bool> winsWithHint;  // in order
    bool onlyWithHint;
  };
  // The two mixed cases show that order does not matter: a later win without a hint takes the mark
  // away, and a later win with one does not bring it back.
  const Case cases[] = {
      {{true}, true},
      {{true, true}, true},
      {{false, true}, false},
      {{true, false}, false},
  };
  for (const Case& c : cases) {
    // Clears all of the program's stored settings, not just this maze's, so wins from the case
    // before cannot reach this one.
    QSettings(QStringLiteral("Pebbrix"), QStringLiteral("pebbrix")).clear();
    const QString maze = QStringLiteral("/mazes/a.maz");
    for (bool withHint : c.winsWithHint) playSettings::setWon(maze, withHint);
    EXPECT_TRUE(playSettings::won(maze));
    EXPECT_EQ(playSettings::wonOnlyWithHint(maze), c.onlyWithHint)
        << "after " << c.winsWithHint.size() << " wins, the last with a hint: "
        << c.winsWithHint.back();
  }
  // The loop uses only EXPECT checks, which do not leave the test, so this clean-up runs even
  // after a failed case.
  QSettings(QStringLiteral("Pebbrix"), QStringLiteral("pebbrix")).clear();
}
