// Replays in the windows: a game played with real key and mouse events is recorded, saved, played
// back by pebbrix-cli to the same end and watched again to the same picture; replay files are
// watched on the maze loaded last, and refused before anything is played when they do not fit.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "cli/state_text.h"
#include "game/replay.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

const std::string kSources = PEBBRIX_SOURCE_DIR;

std::string readText(const std::string& path) {
  std::string text, error;
  EXPECT_TRUE(readWholeFile(path, text, error)) << error;
  return text;
}

class ReplayWindowTest : public GameWindowTest {
 protected:
  // The first sample maze, copied into the program's Maze folder, and its winning replay.
  QString copySampleMaze() {
    return folder.writeFile(QStringLiteral("01-first-steps.maz"),
                            readText(kSources + "/data/Maze/1-pierwsze-kroki/01-first-steps.maz"));
  }
  static std::string solutionPath() { return kSources + "/tests/solutions/1-pierwsze-kroki/01-first-steps.in"; }

  // Opens `maze` and plays it; the game ends at once by the quit button.
  void openAndQuit(const QString& maze) {
    bool quit = false;
    duringGame([&] {
      if (!quit) testWindow->quit();
      quit = true;
    });
    folder.dialogs.openNames = {maze};
    testWindow->openMaze();
    EXPECT_TRUE(waitForGameEnd());
    for (QTimer* t : timers) t->stop();
    testWindow->show();  // the quit button closed it
  }

  void postKey(Qt::Key key) {
    QCoreApplication::postEvent(boardWindow, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  }
  void postClick(int x, int y) {
    QWidget* image = boardWindow->boardImage;
    QCoreApplication::postEvent(
        image, new QMouseEvent(QEvent::MouseButtonPress, QPointF(x, y),
                               image->mapToGlobal(QPointF(x, y)), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier));
  }
  void post(const ReplayEvent& e) {
    static const std::map<Key, Qt::Key> kQtKeys = {{Key::Left, Qt::Key_Left},
                                                   {Key::Right, Qt::Key_Right},
                                                   {Key::Up, Qt::Key_Up},
                                                   {Key::Down, Qt::Key_Down},
                                                   {Key::Escape, Qt::Key_Escape}};
    if (e.kind == ReplayEvent::Kind::Click)
      postClick(e.x, e.y);
    else
      postKey(kQtKeys.at(e.key));
  }
};

TEST_F(ReplayWindowTest, APlayedGameIsSavedReplayedByTheCliAndWatchedAgainToTheSameEnd) {
  const QString maze = copySampleMaze();
  Replay solution;
  std::string error;
  ASSERT_TRUE(readReplayFile(solutionPath(), solution, error)) << error;
  // The first step as a click on the cell right of the player, which walks the same way.
  MazeFile file;
  ASSERT_TRUE(readMazeFile(maze.toStdString(), file, error)) << error;
  Position player;
  ASSERT_TRUE(locateLast(file.grid, file.maxX, file.maxY, tile::Player, player));
  ASSERT_EQ(solution.events.front().key, Key::Right);
  solution.events.front() = {.tick = 1, .kind = ReplayEvent::Kind::Click,
                             .x = 32 * (player.x + 1) + 7, .y = 32 * player.y + 20};

  // Events before the first tick are waiting when the game starts; the others are posted in the
  // ticks before their own and taken at the top of a later frame.
  std::size_t next = 0;
  while (next < solution.events.size() && solution.events[next].tick == 1)
    post(solution.events[next++]);
  duringGame([&] {
    while (next < solution.events.size() && solution.events[next].tick <= game().ticksRun + 1)
      post(solution.events[next++]);
  });
  boardWindow->setFrameDelay(1);
  folder.dialogs.openNames = {maze};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  for (QTimer* t : timers) t->stop();
  const QStringList played = folder.dialogs.messages;
  ASSERT_EQ(played, (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  const QImage playedPicture = boardWindow->boardPicture().copy();
  const std::string playedEnd = formatLayers(game());
  const Replay recorded = p->app.game.lastGame();
  ASSERT_FALSE(recorded.events.empty());
  EXPECT_EQ(recorded.events.front(), solution.events.front()) << "taken before the first tick";

  // "Zapisz przebieg" suggests <maze>.in beside the maze and writes the game there.
  EXPECT_TRUE(testWindow->saveReplayButton->isEnabled());
  const QString saved = folder.path() + QStringLiteral("/Maze/01-first-steps.in");
  folder.dialogs.saveNames = {saved};
  testWindow->saveReplayButton->click();
  EXPECT_EQ(folder.dialogs.lastSaveFolder, saved);
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join('\n').toStdString();

  // The command-line tool plays the saved file to the same end: same messages, same tick, same
  // count, same layers.
  std::ostringstream out, err;
  EXPECT_EQ(runCli({"run", maze.toStdString(), "--input", saved.toStdString(), "--format",
                    "layers"},
                   out, err),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "message Gratulacje !\nmessage Koniec\n" + playedEnd);
  EXPECT_EQ(err.str(), "") << "the seed comes from the file";

  // "Powtórka": the same game again, whatever is pressed meanwhile; the speed can be changed.
  folder.dialogs.messages.clear();
  testWindow->setSlowdown(2);
  bool slowed = false;
  duringGame([&] {
    postKey(Qt::Key_Escape);
    postClick(40, 40);
    if (!slowed && game().ticksRun >= 60) {
      testWindow->lowerSlowdownArrow->click();
      slowed = true;
    }
  });
  testWindow->watchReplayButton->click();
  ASSERT_TRUE(waitForGameEnd());
  for (QTimer* t : timers) t->stop();
  EXPECT_TRUE(slowed);
  EXPECT_EQ(boardWindow->frameDelay(), 5);
  EXPECT_EQ(folder.dialogs.messages, played);
  EXPECT_EQ(formatLayers(game()), playedEnd);
  EXPECT_TRUE(boardWindow->boardPicture() == playedPicture) << "the final board picture differs";
}

TEST_F(ReplayWindowTest, ASolutionFileIsWatchedOnTheMazeLoadedLast) {
  EXPECT_FALSE(testWindow->openReplayButton->isEnabled()) << "no maze loaded yet";
  openAndQuit(copySampleMaze());
  folder.dialogs.messages.clear();
  boardWindow->setFrameDelay(1);
  folder.dialogs.openNames = {QString::fromStdString(solutionPath())};
  ASSERT_TRUE(testWindow->openReplayButton->isEnabled());
  testWindow->openReplayButton->click();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(folder.dialogs.lastOpenFilter, QStringLiteral("Przebieg (*.in)"));
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
}

TEST_F(ReplayWindowTest, ClosingTheBoardEndsTheWatchingQuietly) {
  openAndQuit(copySampleMaze());
  folder.dialogs.messages.clear();
  boardWindow->setFrameDelay(1);
  duringGame([&] {
    if (game().ticksRun >= 3) boardWindow->close();
  });
  folder.dialogs.openNames = {QString::fromStdString(solutionPath())};
  testWindow->openReplayButton->click();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_GE(game().ticksRun, 3u);
  EXPECT_LT(game().ticksRun, 10u);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  EXPECT_FALSE(boardWindow->isVisible());
  EXPECT_TRUE(testWindow->watchReplayButton->isEnabled());
}

TEST_F(ReplayWindowTest, AReplayTextIsWatchedOnAMazeTextFromAnotherWindow) {
  // As the designer would: the test window hidden, a maze and a replay that are not files.
  testWindow->hide();
  boardWindow->setFrameDelay(1);
  const std::string corridor = mazText({"======", "=P*.E=", "======"}, 1);
  const QString name = folder.path() + QStringLiteral("/Maze/projekt.maz");
  EXPECT_FALSE(testWindow->watchReplay(corridor, name, "1 right\n2 click 192 40\n"));
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_TRUE(folder.dialogs.errors.front().contains(QStringLiteral("przebieg:2:")));
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());

  EXPECT_TRUE(testWindow->watchReplay(corridor, name, "seed 1\n1 click 140 40\n"));
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_FALSE(testWindow->isVisible());
  // The watched game is the last game now, named after the maze it was played on.
  folder.dialogs.saveNames = {};
  testWindow->saveReplay();
  EXPECT_EQ(folder.dialogs.lastSaveFolder, folder.path() + QStringLiteral("/Maze/projekt.in"));
}

// A replay names the maze it was saved from ("Zapisz przebieg" writes "# name.maz" first), or
// it is named after it, as "Zapisz przebieg" suggests and the sample solutions are. Opened on
// another maze it is not played without a word: the player is asked, and "Nie", the default,
// plays nothing.
struct OwnerCase {
  const char* name;
  const char* file;
  const char* firstLine;  // before the replay's own lines; "" none
  bool answer;            // "Tak" to the question, if one is asked
  const char* ownMaze;    // the maze named in the question; nullptr: no question
  bool played;
};
void PrintTo(const OwnerCase& o, std::ostream* os) { *os << o.name; }

class ReplayWindowOwner : public ReplayWindowTest,
                          public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(ReplayWindowOwner, AReplayOfAnotherMazeIsPlayedOnlyWhenThePlayerSaysSo) {
  const OwnerCase& o = GetParam();
  // Without a player, anything played ends at once with "Nie ma mnie :(".
  folder.writeMaze(QStringLiteral("01-a.maz"), {"=====", "=..E=", "====="}, 0);
  openAndQuit(folder.writeMaze(QStringLiteral("03-c.maz"), {"=====", "=..E=", "====="}, 0));
  folder.dialogs.messages.clear();
  folder.dialogs.answer = o.answer;
  const QString file = folder.writeFile(QString::fromLatin1(o.file),
                                        std::string(o.firstLine) + "seed 1\n5 right\n");
  folder.dialogs.openNames = {file};
  testWindow->openReplayButton->click();
  ASSERT_TRUE(waitForGameEnd());
  if (o.ownMaze) {
    ASSERT_EQ(folder.dialogs.questions.size(), 1);
    const QString question = folder.dialogs.questions.front();
    EXPECT_TRUE(question.startsWith(QStringLiteral("(Nie) "))) << "\"Nie\" is not the default";
    for (const QString& named : {QString::fromLatin1(o.file), QString::fromLatin1(o.ownMaze),
                                 QStringLiteral("03-c.maz")})
      EXPECT_TRUE(question.contains(named)) << question.toStdString() << " names no " << named.toStdString();
  } else {
    EXPECT_TRUE(folder.dialogs.questions.isEmpty())
        << folder.dialogs.questions.join('\n').toStdString();
  }
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join('\n').toStdString();
  EXPECT_EQ(folder.dialogs.messages.contains(QStringLiteral("Nie ma mnie :(")), o.played);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplayWindowOwner,
    ::testing::Values(
        OwnerCase{"savedForTheLoadedMaze", "gra.in", "# 03-c.maz\n", false, nullptr, true},
        OwnerCase{"savedForAnotherMaze", "gra.in", "# 01-a.maz\n", false, "01-a.maz", false},
        OwnerCase{"savedForAnotherMazePlayedAllTheSame", "gra.in", "# 01-a.maz\n", true,
                    "01-a.maz", true},
        // The line written says more than the file's name.
        OwnerCase{"savedForAnotherMazeNamedAfterThisOne", "03-c.in", "# 01-a.maz\n", false,
                    "01-a.maz", false},
        OwnerCase{"namedAfterAnotherMaze", "01-a.in", "", false, "01-a.maz", false},
        OwnerCase{"namedAfterTheLoadedMaze", "03-c.in", "", false, nullptr, true},
        // Neither its lines nor its name point to a maze: nothing to ask.
        OwnerCase{"namedAfterNoMaze", "rozwiazanie.in", "# pebbrix-cli solve: wins at tick 9\n",
                    false, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadReplayFile {
  const char* name;
  const char* content;  // nullptr: a folder
  const char* says;
};

class ReplayWindowRefuses : public ReplayWindowTest,
                            public ::testing::WithParamInterface<BadReplayFile> {};

TEST_P(ReplayWindowRefuses, AReplayThatDoesNotFitBeforeAnythingIsPlayed) {
  // Without a player, anything played would end at once with "Nie ma mnie :(".
  openAndQuit(folder.writeMaze(QStringLiteral("empty.maz"), {"=====", "=..E=", "====="}, 0));
  folder.dialogs.messages.clear();
  const BadReplayFile& c = GetParam();
  QString file = folder.path() + QStringLiteral("/Maze/") + QString::fromLatin1(c.name);
  if (c.content)
    file = folder.writeFile(QString::fromLatin1(c.name), c.content);
  else
    QDir().mkpath(file);
  folder.dialogs.openNames = {file};
  testWindow->openReplayButton->click();
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  const QString error = folder.dialogs.errors.front();
  EXPECT_TRUE(error.contains(file)) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
  EXPECT_TRUE(folder.dialogs.messages.isEmpty()) << "nothing was played";
  EXPECT_FALSE(boardWindow->gameRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplayWindowRefuses,
    ::testing::Values(BadReplayFile{"outside.in", "seed 1\n2 click 160 40\n", ":2: kliknięcie"},
                      BadReplayFile{"typo.in", "1 right\n\n3 rihgt\n", ":3: nieznany klawisz"},
                      BadReplayFile{"folder.in", nullptr, ""}),
    [](const auto& info) {
      std::string name = info.param.name;
      return name.substr(0, name.find('.'));
    });

}  // namespace
