// Pause, restart and the slowdown's keys during a game, and a watched replay's tick, step and pace:
// no frame runs while paused and no key or click reaches the game then; F5 starts a new game with a
// recording of its own; none of it changes how a game or a replay ends.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "cli/state_text.h"
#include "game/replay.h"
#include "maze/maze_file.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

const std::string kSources = PEBBRIX_SOURCE_DIR;
const std::string kMaze = kSources + "/data/Maze/1-pierwsze-kroki/01-first-steps.maz";
const std::string kSolution = kSources + "/tests/solutions/1-pierwsze-kroki/01-first-steps.in";

// A corridor without an exit: the game runs until it is quit.
const std::vector<std::string> kCorridor = {"==========", "=P.......=", "=========="};

std::string readText(const std::string& path) {
  std::string text, error;
  EXPECT_TRUE(readWholeFile(path, text, error)) << error;
  return text;
}

// What pebbrix-cli prints for a maze played with a replay: the messages, then the layers.
std::string cliRun(const std::string& maze, const std::string& replay) {
  std::ostringstream out, err;
  EXPECT_EQ(runCli({"run", maze, "--input", replay, "--format", "layers"}, out, err), 0)
      << err.str();
  return out.str();
}

class PlayControlsTest : public GameWindowTest {
 protected:
  void key(Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(boardWindow, &press);
  }
  void clickBoard(int x, int y) {
    QWidget* image = boardWindow->boardImage;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), image->mapToGlobal(QPointF(x, y)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &press);
  }
  // Opens `rows` as a maze file and starts its game, one frame per millisecond.
  QString startCorridor(const std::vector<std::string>& rows = kCorridor) {
    boardWindow->setFrameDelay(1);
    const QString file = folder.writeMaze(QStringLiteral("corridor.maz"), rows, 0);
    folder.dialogs.openNames = {file};
    testWindow->openMaze();
    return file;
  }
  // The first shipped maze, watched with its winning replay and the replay's length.
  void watchSolution() {
    boardWindow->setFrameDelay(1);
    ASSERT_TRUE(testWindow->watchReplay(readText(kMaze), QString::fromStdString(kMaze),
                                        "ticks " + std::to_string(kSolutionTicks) + "\n" +
                                            readText(kSolution)));
  }
  static constexpr std::uint32_t kSolutionTicks = 65;
};

struct PauseKey {
  const char* name;
  Qt::Key key;
};

class PauseTest : public PlayControlsTest, public ::testing::WithParamInterface<PauseKey> {};

TEST_P(PauseTest, NoFrameRunsAndNoKeyOrClickReachesTheGameUntilItResumes) {
  const Qt::Key pauseKey = GetParam().key;
  enum { Playing, Paused, Resumed } phase = Playing;
  int passes = 0;
  std::uint64_t framesAtPause = 0, framesAfterWait = 0;
  std::uint32_t ticksAtResume = 0;
  int playerAtPause = 0;
  QString shown;
  duringGame([&] {
    if (phase == Playing && game().ticksRun >= 2) {
      key(pauseKey);
      phase = Paused;
      framesAtPause = p->app.game.framesRun();
      playerAtPause = game().playerX;
      // Neither the game's keys, nor a step (a played game has none), nor a click on the board.
      key(Qt::Key_Right);
      key(Qt::Key_Escape);
      clickBoard(32 * 5 + 4, 32 + 4);
    } else if (phase == Paused && ++passes == 50) {
      // Fifty passes of the event loop: dozens of frames had the game not been paused.
      framesAfterWait = p->app.game.framesRun();
      shown = testWindow->pauseLabel->isVisible() ? testWindow->pauseLabel->text() : QString();
      key(pauseKey);
      phase = Resumed;
      ticksAtResume = game().ticksRun;
    } else if (phase == Resumed && game().ticksRun >= ticksAtResume + 20) {
      testWindow->quit();
    }
  });
  startCorridor();
  ASSERT_TRUE(waitForGameEnd());
  ASSERT_EQ(phase, Resumed);
  EXPECT_EQ(framesAfterWait, framesAtPause);
  EXPECT_EQ(shown, QStringLiteral("Pauza"));
  EXPECT_GE(game().ticksRun, ticksAtResume + 20) << "the game did not go on after the pause";
  EXPECT_TRUE(game().playerAlive) << "Escape reached the game";
  EXPECT_EQ(game().playerX, playerAtPause) << "a key or the click reached the game";
  const Replay& recorded = p->app.game.lastGame();
  ASSERT_EQ(recorded.events.size(), 1u);
  EXPECT_EQ(recorded.events.front().kind, ReplayEvent::Kind::Quit);
  EXPECT_FALSE(boardWindow->paused());
  EXPECT_FALSE(testWindow->pauseLabel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseTest,
                         ::testing::Values(PauseKey{"P", Qt::Key_P},
                                           PauseKey{"Space", Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuitWhilePaused {
  const char* name;
  bool beforeFirstFrame;  // paused at once, while the game's first frame is still to come
  bool byTheBoard;        // the board window closed, or else the test window's quit button
};

class QuitWhilePausedTest : public PlayControlsTest,
                            public ::testing::WithParamInterface<QuitWhilePaused> {};

TEST_P(QuitWhilePausedTest, EndsTheGame) {
  const QuitWhilePaused& c = GetParam();
  bool quit = false;
  duringGame([&] {
    if (!boardWindow->paused() && game().ticksRun >= 2) key(Qt::Key_P);
    if (!quit && boardWindow->paused()) {
      quit = true;
      if (c.byTheBoard)
        boardWindow->close();
      else
        testWindow->quit();
    }
  });
  startCorridor();
  if (c.beforeFirstFrame) {
    boardWindow->setPaused(true);
    ASSERT_EQ(p->app.game.framesRun(), 0u);
  }
  ASSERT_TRUE(waitForGameEnd(10)) << "the paused game never ended";
  EXPECT_TRUE(quit);
  EXPECT_FALSE(boardWindow->paused());
  EXPECT_EQ(p->app.game.lastGame().events.back().kind, ReplayEvent::Kind::Quit);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QuitWhilePausedTest,
    ::testing::Values(QuitWhilePaused{"BoardClosed", false, true},
                      QuitWhilePaused{"QuitButton", false, false},
                      QuitWhilePaused{"BoardClosedBeforeTheFirstFrame", true, true},
                      QuitWhilePaused{"QuitButtonBeforeTheFirstFrame", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayControlsTest, F5StartsANewGameFromTheMazesStartWithARecordingOfItsOwn) {
  bool restarted = false, stepped = false;
  bool atStart = false, unpaused = false, pictureAsAtStart = false;
  QImage startPicture;
  duringGame([&] {
    if (!restarted) {
      if (game().playerX < 4) {
        key(Qt::Key_Right);
        return;
      }
      // Restarted from a pause: the new game runs.
      key(Qt::Key_P);
      key(Qt::Key_F5);
      restarted = true;
      atStart = game().playerX == 1 && game().ticksRun == 0 &&
                p->app.game.framesRun() == 0 && p->app.game.lastGame().events.empty();
      unpaused = !boardWindow->paused() && !testWindow->pauseLabel->isVisible();
      pictureAsAtStart = boardWindow->boardPicture() == startPicture;
    } else if (!stepped && game().ticksRun >= 3) {
      key(Qt::Key_Right);
      stepped = true;
    } else if (stepped && game().ticksRun >= 10) {
      testWindow->quit();
    }
  });
  const QString maze = startCorridor();
  startPicture = boardWindow->boardPicture().copy();  // drawn, no frame run yet
  ASSERT_TRUE(waitForGameEnd());
  ASSERT_TRUE(restarted);
  EXPECT_TRUE(atStart);
  EXPECT_TRUE(unpaused);
  EXPECT_TRUE(pictureAsAtStart);
  EXPECT_EQ(game().playerX, 2) << "one step after the restart";

  // The recording holds the new game alone and plays, from the maze's start, to the same end.
  const Replay& recorded = p->app.game.lastGame();
  ASSERT_EQ(recorded.events.size(), 2u);
  EXPECT_EQ(recorded.events.front().key, Key::Right);
  const QString saved = folder.path() + QStringLiteral("/Maze/corridor.in");
  std::string error;
  ASSERT_TRUE(writeReplayFile(saved.toStdString(), recorded, "", error)) << error;
  EXPECT_EQ(cliRun(maze.toStdString(), saved.toStdString()), formatLayers(game()));
}

struct SlowdownKey {
  const char* name;
  Qt::Key key;
  int from, to;
};

class SlowdownKeyTest : public PlayControlsTest,
                        public ::testing::WithParamInterface<SlowdownKey> {};

TEST_P(SlowdownKeyTest, ChangesTheSlowdownDuringAGame) {
  const SlowdownKey& c = GetParam();
  testWindow->setSlowdown(c.from);
  bool pressed = false;
  duringGame([&] {
    if (!pressed) {
      key(c.key);
      pressed = true;
    } else {
      testWindow->quit();
    }
  });
  startCorridor();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(testWindow->slowdown(), c.to);
  EXPECT_EQ(boardWindow->frameDelay(), 5 * c.to);
  EXPECT_EQ(testWindow->speedLabel->text(),
            QStringLiteral("Spowolnienie : ") + QString::number(c.to));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SlowdownKeyTest,
    ::testing::Values(SlowdownKey{"PlusIsFaster", Qt::Key_Plus, 6, 5},
                      SlowdownKey{"EqualsIsPlusWithoutShift", Qt::Key_Equal, 6, 5},
                      SlowdownKey{"MinusIsSlower", Qt::Key_Minus, 6, 7},
                      SlowdownKey{"NoFasterThanOne", Qt::Key_Plus, 1, 1},
                      SlowdownKey{"NoSlowerThanForty", Qt::Key_Minus, 40, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayControlsTest, APausedReplayStepsOneTickAtATimeAndRunsOnFourTimesAsFast) {
  const QString total = QStringLiteral(" / ") + QString::number(kSolutionTicks);
  enum { Watching, Paused, Fast } phase = Watching;
  std::vector<std::uint32_t> stepTicks;
  QStringList statuses;
  bool stepEnabledWhenPaused = false, rowInPlace = true, stepsEndAtTheirTick = true;
  std::vector<std::uint64_t> fastFrames;
  QObject::connect(boardWindow, &BoardWindow::framePresented, testWindow, [&] {
    if (phase == Fast) fastFrames.push_back(p->app.game.framesRun());
  });
  duringGame([&] {
    if (phase != Watching || game().ticksRun < 5) return;
    key(Qt::Key_P);
    phase = Paused;
    stepEnabledWhenPaused = testWindow->stepButton->isEnabled();
    // The row the controls own: y = 118, x from 64 to 420; "Pomoc" ends it.
    for (QWidget* w : testWindow->panel->findChildren<QWidget*>())
      if (w->isVisible() && w != testWindow->helpButton && w->y() >= 118 &&
          !QRect(64, 118, 357, 22).contains(w->geometry()))
        rowInPlace = false;
    stepTicks.push_back(game().ticksRun);
    statuses << testWindow->replayStatus->text();
    for (int i = 0; i < 4; ++i) {
      if (i < 3)
        key(Qt::Key_Right);
      else
        testWindow->stepButton->click();
      stepTicks.push_back(game().ticksRun);
      statuses << testWindow->replayStatus->text();
      // The board shows the world the tick left, not a frame on the way to the next one.
      if (p->app.game.clock().frameCounter != 0) stepsEndAtTheirTick = false;
    }
    EXPECT_TRUE(boardWindow->paused()) << "a step leaves the replay paused";
    testWindow->replaySpeedButtons[2]->click();  // ×4
    phase = Fast;
    key(Qt::Key_Space);
  });
  watchSolution();
  EXPECT_TRUE(testWindow->replayStatus->isVisible());
  EXPECT_TRUE(testWindow->replaySpeedButtons[0]->isChecked()) << "×1 at first";
  ASSERT_TRUE(waitForGameEnd());
  ASSERT_EQ(phase, Fast);
  EXPECT_TRUE(stepEnabledWhenPaused);
  EXPECT_TRUE(rowInPlace);
  EXPECT_TRUE(stepsEndAtTheirTick);
  const std::uint32_t t = stepTicks.front();
  EXPECT_EQ(stepTicks, (std::vector<std::uint32_t>{t, t + 1, t + 2, t + 3, t + 4}));
  QStringList expected;
  for (std::uint32_t tick : stepTicks)
    expected << QStringLiteral("Powtórka ") + QString::number(tick) + total;
  EXPECT_EQ(statuses, expected);

  // Four frames between two pictures, but for the last, which ended the replay.
  ASSERT_GT(fastFrames.size(), 10u);
  for (std::size_t i = 1; i + 1 < fastFrames.size(); ++i)
    ASSERT_EQ(fastFrames[i] - fastFrames[i - 1], 4u) << "picture " << i;
  EXPECT_TRUE(testWindow->replaySpeedButtons[2]->isChecked());

  // Paused, stepped and sped up, the replay ends as pebbrix-cli plays it.
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_EQ(cliRun(kMaze, kSolution),
            "message Gratulacje !\nmessage Koniec\n" + formatLayers(game()));
  EXPECT_FALSE(testWindow->replayStatus->isVisible());
  EXPECT_FALSE(testWindow->stepButton->isVisible());
}

TEST_F(PlayControlsTest, F5WatchesTheReplayAgainFromItsStart) {
  bool restarted = false, atStart = false;
  duringGame([&] {
    if (restarted || game().ticksRun < 20) return;
    key(Qt::Key_F5);
    restarted = true;
    atStart = p->app.game.watching() && game().ticksRun == 0 &&
              testWindow->replayStatus->text() ==
                  QStringLiteral("Powtórka 0 / ") + QString::number(kSolutionTicks);
  });
  watchSolution();
  ASSERT_TRUE(waitForGameEnd());
  ASSERT_TRUE(restarted);
  EXPECT_TRUE(atStart);
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_EQ(cliRun(kMaze, kSolution),
            "message Gratulacje !\nmessage Koniec\n" + formatLayers(game()));
}

}  // namespace
