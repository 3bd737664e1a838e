// "Labirynty": the sets and their mazes with pictures, sizes and pars; a won maze marked with its
// fewest ticks, by content; Enter plays; the player's own folders; a damaged progress store.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "app/start_window.h"
#include "chooser/maze_chooser.h"
#include "game/progress.h"
#include "game/replay.h"
#include "maze/maze_file.h"
#include "testphase/play_progress.h"
#include "ui/app_fake_dialogs.h"

namespace {

const std::vector<std::string> kWin = {"=====", "=P*E=", "====="};
const std::vector<std::string> kLongerWin = {"======", "=P.*E=", "======"};

void pressWhereTheFocusIs(Qt::Key key) {
  if (QWindow* window = QGuiApplication::focusWindow())
    QTest::keyClick(window, key);
  else if (QWidget* widget = QApplication::focusWidget())
    QTest::keyClick(widget, key);
}

class ChooserTest : public GameWindowTest {
 protected:
  void SetUp() override {
    QDir(playProgress::folder()).removeRecursively();
    GameWindowTest::SetUp();
    testWindow->setSlowdown(1);
    testWindow->lowerSlowdown();
    // Two sets; the first with titles and pars, the second with neither but its titles.txt.
    writeSetFile("1-a/titles.txt", "# komentarz\nZestaw A\n01-w Wygrana\n");
    writeSetFile("1-a/pars.txt", "# par\n01-w 2\n02-x 3\n");
    writeSetFile("1-a/ideas.txt", "# pomysł\n01-w Krótka droga do drzwi.\n");
    writeSetFile("1-a/01-w.maz", mazText(kWin, 1));
    writeSetFile("1-a/02-x.maz", mazText(kLongerWin, 1));
    writeSetFile("2-b/titles.txt", "Zestaw B\n");
    writeSetFile("2-b/01-y.maz", mazText(kWin, 1));
    writeSetFile("notes/01-z.maz", mazText(kWin, 1));  // no titles.txt: no set
    chooser = p->mazeChooser;
  }
  void TearDown() override {
    GameWindowTest::TearDown();
    // Wins left waiting by a damaged store go into a sound one and away, not into the next test.
    QDir(playProgress::folder()).removeRecursively();
    QString ignored;
    playProgress::load(ignored);
    QDir(playProgress::folder()).removeRecursively();
  }
  QString mazePath(const char* relative) const {
    return folder.path() + QStringLiteral("/Maze/") + QString::fromLatin1(relative);
  }
  void writeSetFile(const char* relative, const std::string& content) {
    const QString path = mazePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content.data(), static_cast<qint64>(content.size()));
  }
  QTreeWidgetItem* itemOf(const QString& path) const {
    for (int s = 0; s < chooser->list->topLevelItemCount(); ++s)
      for (int m = 0; m < chooser->list->topLevelItem(s)->childCount(); ++m)
        if (MazeChooser::mazePathOf(chooser->list->topLevelItem(s)->child(m)) == path)
          return chooser->list->topLevelItem(s)->child(m);
    return nullptr;
  }
  QStringList setTitles() const {
    QStringList titles;
    for (int s = 0; s < chooser->list->topLevelItemCount(); ++s)
      titles << chooser->list->topLevelItem(s)->text(0);
    return titles;
  }
  // Chooses the maze and presses Enter in the chooser; the arrow right wins the small mazes.
  void winWithEnter(const QString& path) {
    chooser->open();
    QTreeWidgetItem* item = itemOf(path);
    ASSERT_TRUE(item);
    chooser->list->setCurrentItem(item);
    duringGame([] { pressWhereTheFocusIs(Qt::Key_Right); });
    QTest::keyClick(chooser->list, Qt::Key_Return);
    ASSERT_TRUE(boardWindow->gameRunning()) << "Enter started no game";
    ASSERT_TRUE(waitForGameEnd());
    for (QTimer* t : timers) t->stop();
    ASSERT_TRUE(folder.dialogs.messages.contains(QStringLiteral("Gratulacje !")));
  }

  MazeChooser* chooser = nullptr;
};

TEST_F(ChooserTest, ListsTheSetsWithTheirMazesPicturesSizesAndPars) {
  chooser->open();
  EXPECT_EQ(setTitles(), (QStringList{QStringLiteral("Zestaw A"), QStringLiteral("Zestaw B")}));
  const struct {
    const char* maze;
    QString title, size, par;
  } rows[] = {
      {"1-a/01-w.maz", QStringLiteral("Wygrana\nKrótka droga do drzwi."), QStringLiteral("5 × 3"),
       QStringLiteral("2")},
      {"1-a/02-x.maz", QStringLiteral("02-x"), QStringLiteral("6 × 3"), QStringLiteral("3")},
      {"2-b/01-y.maz", QStringLiteral("01-y"), QStringLiteral("5 × 3"), QString()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.maze);
    QTreeWidgetItem* item = itemOf(mazePath(row.maze));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(0), row.title);
    EXPECT_EQ(item->text(1), row.size);
    EXPECT_EQ(item->text(2), QString());  // not won
    EXPECT_EQ(item->text(4), row.par);
    EXPECT_FALSE(item->icon(0).isNull());
  }
  // The chosen maze's idea, whole, below the list; none for a maze without one.
  chooser->list->setCurrentItem(itemOf(mazePath("1-a/01-w.maz")));
  EXPECT_EQ(chooser->mazeIdea->text(), QStringLiteral("Krótka droga do drzwi."));
  chooser->list->setCurrentItem(itemOf(mazePath("1-a/02-x.maz")));
  EXPECT_EQ(chooser->mazeIdea->text(), QString());
  // The picture is drawn from the maze: the same content gives the same picture, another maze
  // another one.
  const auto pictureOf = [&](const char* maze) {
    return itemOf(mazePath(maze))->icon(0).pixmap(96, 64).toImage();
  };
  EXPECT_EQ(pictureOf("1-a/01-w.maz"), pictureOf("2-b/01-y.maz"));
  EXPECT_NE(pictureOf("1-a/01-w.maz"), pictureOf("1-a/02-x.maz"));
  EXPECT_FALSE(itemOf(mazePath("notes/01-z.maz")));
  EXPECT_FALSE(chooser->watchButton->isEnabled());
}

// Enter plays the chosen maze; its win is marked with its ticks, by content: a renamed copy in
// another set shows it too, a maze of other content does not.
TEST_F(ChooserTest, AWinPlayedWithEnterIsMarkedByContentWithItsTicks) {
  winWithEnter(mazePath("1-a/01-w.maz"));
  EXPECT_FALSE(chooser->isVisible());
  chooser->open();
  for (const char* won : {"1-a/01-w.maz", "2-b/01-y.maz"}) {
    SCOPED_TRACE(won);
    QTreeWidgetItem* item = itemOf(mazePath(won));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(2), QStringLiteral("✔"));
    EXPECT_GT(item->text(3).toInt(), 0);
  }
  EXPECT_EQ(itemOf(mazePath("1-a/02-x.maz"))->text(2), QString());
  EXPECT_EQ(itemOf(mazePath("1-a/02-x.maz"))->text(3), QString());
  EXPECT_EQ(chooser->list->topLevelItem(0)->text(2), QStringLiteral("1/2"));

  // "Obejrzyj najlepszy" watches the kept game: won again.
  chooser->list->setCurrentItem(itemOf(mazePath("2-b/01-y.maz")));
  ASSERT_TRUE(chooser->watchButton->isEnabled());
  folder.dialogs.messages.clear();
  chooser->watchButton->click();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_TRUE(folder.dialogs.messages.contains(QStringLiteral("Gratulacje !")));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join('\n').toStdString();
}

// Whatever was chosen in it before, the chooser opens on the first maze not yet won: after the
// first maze of a set was won from it, on the second.
TEST_F(ChooserTest, OpensOnTheFirstMazeNotYetWon) {
  chooser->open();
  EXPECT_EQ(MazeChooser::mazePathOf(chooser->list->currentItem()), mazePath("1-a/01-w.maz"));
  chooser->close();
  winWithEnter(mazePath("1-a/01-w.maz"));
  chooser->open();
  EXPECT_EQ(MazeChooser::mazePathOf(chooser->list->currentItem()), mazePath("1-a/02-x.maz"));
  // A maze chosen but not played is not where it opens next time either.
  chooser->list->setCurrentItem(itemOf(mazePath("2-b/01-y.maz")));
  chooser->close();
  chooser->open();
  EXPECT_EQ(MazeChooser::mazePathOf(chooser->list->currentItem()), mazePath("1-a/02-x.maz"));
  chooser->close();
  folder.dialogs.messages.clear();
  winWithEnter(mazePath("1-a/02-x.maz"));
  chooser->open();
  // 2-b/01-y has the content of the won 1-a/01-w: won too, by content. With every maze won, the
  // first one.
  EXPECT_EQ(MazeChooser::mazePathOf(chooser->list->currentItem()), mazePath("1-a/01-w.maz"));
}

TEST_F(ChooserTest, ADamagedProgressStoreIsReportedAndLeftAsItIs) {
  QDir().mkpath(playProgress::folder());
  const QString store = playProgress::folder() + QStringLiteral("/progress.txt");
  const QByteArray damaged = "pebbrix-progress 1\nnot a record\n";
  {
    QFile out(store);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(damaged);
  }
  winWithEnter(mazePath("1-a/01-w.maz"));
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_TRUE(folder.dialogs.errors.first().contains(QStringLiteral("uszkodzony")));
  QFile in(store);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), damaged);
}

// The chooser says when it could not read the record of wins, instead of showing none; a win made
// meanwhile waits in memory, shows in the list, and is written once the file is mended.
TEST_F(ChooserTest, AnUnreadableStoreIsSaidAndItsWaitingWinWrittenOnceMended) {
  QDir().mkpath(playProgress::folder());
  const QString store = playProgress::folder() + QStringLiteral("/progress.txt");
  QFile maze(mazePath("1-a/02-x.maz"));
  ASSERT_TRUE(maze.open(QIODevice::ReadOnly));
  const QByteArray record =
      QByteArray::fromStdString(mazeContentKey(maze.readAll().toStdString())) + " 60\n";
  auto writeStore = [&](const QByteArray& text) {
    QFile out(store);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
  };
  writeStore("pebbrix-progress 1\n" + record + "garbage line\n");
  chooser->open();
  ASSERT_TRUE(chooser->progressProblem->isVisible());
  EXPECT_TRUE(chooser->progressProblem->text().contains(store + QStringLiteral(":3")))
      << chooser->progressProblem->text().toStdString();
  chooser->close();

  winWithEnter(mazePath("1-a/01-w.maz"));
  chooser->open();
  EXPECT_TRUE(chooser->progressProblem->text().contains(QStringLiteral("czekają w pamięci")));
  EXPECT_FALSE(itemOf(mazePath("1-a/01-w.maz"))->text(3).isEmpty());
  chooser->close();

  writeStore("pebbrix-progress 1\n" + record);  // mended by hand
  chooser->open();
  EXPECT_FALSE(chooser->progressProblem->isVisible());
  EXPECT_EQ(playProgress::waitingWins(), 0);
  EXPECT_EQ(itemOf(mazePath("1-a/02-x.maz"))->text(3), QStringLiteral("60"));
  QFile in(store);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll().count('\n'), 3) << "the header, the old record and the waiting win";
}

TEST_F(ChooserTest, OpensFromTheStartAndTheTestWindow) {
  for (QPushButton* button : {p->startWindow->mazesButton, testWindow->mazesButton}) {
    SCOPED_TRACE(button->window()->objectName().toStdString());
    chooser->close();
    button->click();
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(setTitles().size(), 2);
  }
}

// A folder of the player's joins the list, remembered, and leaves it again.
TEST_F(ChooserTest, ThePlayersOwnFolderIsListedAndRemembered) {
  QTemporaryDir own;
  const QString maze = own.filePath(QStringLiteral("moj.maz"));
  {
    QFile out(maze);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(mazText(kLongerWin, 1)));
  }
  chooser->open();
  folder.dialogs.openNames = {maze};
  chooser->addFolderButton->click();
  chooser->refresh();  // read again, as a new run would
  ASSERT_EQ(setTitles().size(), 3);
  EXPECT_TRUE(setTitles().last().endsWith(QStringLiteral("(twój folder)")));
  QTreeWidgetItem* item = itemOf(QFileInfo(maze).absoluteFilePath());
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(1), QStringLiteral("6 × 3"));

  chooser->list->setCurrentItem(item);
  ASSERT_TRUE(chooser->removeFolderButton->isEnabled());
  chooser->removeFolderButton->click();
  EXPECT_EQ(setTitles().size(), 2);
  EXPECT_TRUE(QFile::exists(maze));
}

// "Losuj": the fresh maze is made in a worker while the window stays responsive, then played;
// saved, it is a maze file with its winning replay beside it.
TEST_F(ChooserTest, AFreshMazeIsMadeAsideThenPlayedAndCanBeSaved) {
  chooser->open();
  chooser->sizeChooser->setCurrentIndex(0);
  chooser->difficultyChooser->setValue(1);
  chooser->generateButton->click();
  EXPECT_TRUE(chooser->generating());
  EXPECT_FALSE(chooser->generateButton->isEnabled());
  QElapsedTimer clock;
  clock.start();
  while (!boardWindow->gameRunning() && clock.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_TRUE(boardWindow->gameRunning()) << chooser->generateState->text().toStdString();
  EXPECT_EQ(game().maxX, 19);
  EXPECT_EQ(game().maxY, 11);
  testWindow->quit();
  ASSERT_TRUE(waitForGameEnd());

  QTemporaryDir saved;
  folder.dialogs.saveNames = {saved.filePath(QStringLiteral("swiezy"))};
  ASSERT_TRUE(chooser->saveGeneratedButton->isEnabled());
  chooser->saveGeneratedButton->click();
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join('\n').toStdString();
  MazeFile maze;
  Replay win;
  std::string error;
  ASSERT_TRUE(readMazeFile(saved.filePath(QStringLiteral("swiezy.maz")).toStdString(), maze, error))
      << error;
  ASSERT_TRUE(readReplayFile(saved.filePath(QStringLiteral("swiezy.in")).toStdString(), win, error))
      << error;
  EXPECT_EQ(maze.maxX, 19);
  EXPECT_TRUE(win.ticks.has_value());

  // The maze and its replay are a pair: when the replay cannot be written, an old maze of that
  // name stays as it was.
  const QString old = saved.filePath(QStringLiteral("stary.maz"));
  {
    QFile out(old);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("OLD\n");
  }
  ASSERT_TRUE(QDir().mkpath(saved.filePath(QStringLiteral("stary.in"))));
  folder.dialogs.saveNames = {old};
  chooser->saveGeneratedButton->click();
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_TRUE(folder.dialogs.errors[0].contains(QStringLiteral("stary.in")));
  QFile in(old);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), QByteArray("OLD\n"));
}

}  // namespace
