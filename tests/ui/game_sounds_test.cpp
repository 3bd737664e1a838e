// The game's sounds on the desktop: what a frame plays, the "Dźwięk" switch and its setting, and
// games on a machine without an audio output (as this one, offscreen).
#include "testphase/game_sounds.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include "rules/step.h"
#include "support/maze_picture.h"
#include "ui/app_fake_dialogs.h"

namespace {

QSettings userSettings() { return QSettings(QStringLiteral("Pebbrix"), QStringLiteral("pebbrix")); }

std::vector<GameEvent> kinds(std::initializer_list<GameEvent> events) { return events; }

TEST(GameSounds, ATickOfManyLandingsPlaysOneVoicePerKind) {
  // Two rows of 78 stones over empty rows: all 156 land on grass in the second tick.
  std::vector<std::string> maze(8, "=" + std::string(79, '.') + "=");
  maze.front() = maze.back() = std::string(81, '=');
  maze[1] = maze[4] = "=" + std::string(78, 'O') + ".=";
  maze[3] = maze[6] = "=" + std::string(79, ':') + "=";
  maze[2][79] = 'P';
  World g = gameFromPicture(maze);
  GameSounds sounds(QStringLiteral("/no/such/folder/"));
  sounds.setEnabled(true);
  // Each tick's events go to the sounds as the session hands them over.
  auto tick = [&] {
    Report r;
    step(g, r);
    for (const EventAt& e : r.events) sounds.report(e.event, e.x, e.y);
  };
  tick();
  EXPECT_TRUE(sounds.playPending().empty());
  tick();
  EXPECT_EQ(sounds.playPending(), kinds({GameEvent::StoneLands}));
  EXPECT_TRUE(sounds.playPending().empty());
}

TEST(GameSounds, KindsPlayOnceInTheOrderFirstHeardAndNotAtAllWhenOff) {
  GameSounds sounds(QStringLiteral("/no/such/folder/"));
  sounds.setEnabled(true);
  sounds.report(GameEvent::StoneLands, 1, 1);
  sounds.report(GameEvent::Blast, 2, 2);
  sounds.report(GameEvent::StoneLands, 3, 1);
  sounds.report(GameEvent::Death, 2, 2);
  EXPECT_EQ(sounds.playPending(),
            kinds({GameEvent::StoneLands, GameEvent::Blast, GameEvent::Death}));

  sounds.setEnabled(false);
  sounds.report(GameEvent::Win, 1, 1);
  EXPECT_TRUE(sounds.playPending().empty());
  sounds.setEnabled(true);
  EXPECT_TRUE(sounds.playPending().empty()) << "what happened while off is not played later";
}

class SoundSwitchTest : public ::testing::Test {
 protected:
  void TearDown() override { userSettings().remove(QStringLiteral("sound")); }
  ProgramFolder folder;
};

TEST_F(SoundSwitchTest, IsOnAtFirstAndRemembersItsStateForTheNextRun) {
  userSettings().remove(QStringLiteral("sound"));
  folder.create();
  TestWindow* window = folder.program->testWindow;
  EXPECT_TRUE(window->soundSwitch->isChecked());
  EXPECT_TRUE(window->sounds().enabled());

  window->soundSwitch->click();
  EXPECT_FALSE(window->sounds().enabled());
  EXPECT_EQ(userSettings().value(QStringLiteral("sound")), QVariant(false));

  folder.create();  // the next run
  window = folder.program->testWindow;
  EXPECT_FALSE(window->soundSwitch->isChecked());
  EXPECT_FALSE(window->sounds().enabled());
  window->soundSwitch->click();
  EXPECT_TRUE(window->sounds().enabled());
  EXPECT_EQ(userSettings().value(QStringLiteral("sound")), QVariant(true));
}

class SoundGameTest : public GameWindowTest {
 protected:
  void TearDown() override {
    GameWindowTest::TearDown();
    userSettings().remove(QStringLiteral("sound"));
  }
};

// With sound on and no audio output a game with a push, a landing, a diamond, the door and the
// win is played as always: no error, no other message; switching sound off during the game is
// taken at once.
TEST_F(SoundGameTest, AGameWithSoundOnAndNoAudioOutputRunsToItsEnd) {
  testWindow->soundSwitch->setChecked(true);
  folder.dialogs.openNames = {
      folder.writeMaze(QStringLiteral("s.maz"), {"=======", "=PO.*E=", "=##.##=", "======="}, 1)};
  testWindow->setSlowdown(1);
  testWindow->lowerSlowdown();
  bool switchedOff = false;
  duringGame([&] {
    if (game().diamondsCollected == 1 && !switchedOff) {
      switchedOff = true;
      testWindow->soundSwitch->click();
    }
    QCoreApplication::postEvent(boardWindow,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
  });
  testWindow->openButton->click();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join(',').toStdString();
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_TRUE(switchedOff);
  EXPECT_FALSE(testWindow->sounds().enabled());
  EXPECT_EQ(userSettings().value(QStringLiteral("sound")), QVariant(false));
}

}  // namespace
