// The test-phase window: opening a maze and playing it to its end, quitting, the speed, the
// bitmap export, and the failures of an open.
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include <gtest/gtest.h>

#include "world/world.h"
#include "maze/maze_file.h"
#include "desktop/user_settings.h"
#include "testphase/board_window.h"
#include "testphase/play_settings.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

// The smallest maze that can be won, 5 cells by 3: player 'P' at (1, 1), diamond '*' at (2, 1),
// door 'E' at (3, 1). Written with a quota of 1, it ends in a win when the player goes right
// through the diamond and on into the door. A game left without input stays undecided, which the
// quitting tests rely on.
const std::vector<std::string> kWinMaze = {
    "=====",
    "=P*E=",
    "=====",
};

// Declared ahead of the fixture because winTwice calls it inside the class body, where a free
// function has to be known already.
void press(QWidget* window, Qt::Key key);

// Common ground for the tests below. They queue file names in folder.dialogs.openNames, give
// duringGame a callback that acts while the board runs, start the game through testWindow and let
// waitForGameEnd run the event loop. What the player would have been told is then read from
// folder.dialogs.messages and folder.dialogs.errors.
class TestWindowTest : public GameWindowTest {
 public:
  // Has to be public: the callbacks in the GameEnd table are plain lambdas outside the class and
  // reach the board through this.
  BoardWindow* board() const { return boardWindow; }

 protected:
  // Opens `maze` (a step right wins it) and wins it, twice over.
  void winTwice(const QString& maze) {
    testWindow->setSlowdown(1);
    // Registered once before the loop, so the same callback steers both games. It posts a Right on
    // every call, which takes the player over both cells without counting steps.
    duringGame([&] { press(boardWindow, Qt::Key_Right); });
    for (int game = 0; game < 2; ++game) {
      // Queued again for the second game, since openMaze asks the dialog for a file name every
      // time.
      folder.dialogs.openNames = {maze};
      testWindow->openMaze();
      ASSERT_TRUE(waitForGameEnd());
      EXPECT_TRUE(folder.dialogs.messages.contains(QStringLiteral("Gratulacje !")));
      // Emptied after each game, so that the second check cannot be met by the first game's
      // message.
      folder.dialogs.messages.clear();
    }
  }

  // Reads the path from the record on disk, not the name the program holds in memory. A record
  // that cannot be read gives an empty string, which no comparison with a real maze path accepts.
  QString recordText() {
    std::string path;
    return readLastFileRecord(p->app.names.lastSavePath.toStdString(), path)
               ? QString::fromStdString(path)
               : QString();
  }
};

// Queues the key and returns at once; the window sees it when the event loop next runs. The event
// must come from new, because postEvent takes ownership and deletes it after delivery.
void press(QWidget* window, Qt::Key key) {
  QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

// Queues a left button press at `at`, given in the widget's own coordinates; the screen position
// is worked out from it. No release follows, so this suits widgets that act on the press.
void click(QWidget* widget, QPoint at) {
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, QPointF(at),
                                                      widget->mapToGlobal(QPointF(at)),
                                                      Qt::LeftButton, Qt::LeftButton,
                                                      Qt::NoModifier));
}

// Pins the window as the player first sees it, before any maze is opened. The setting 6 and the
// delay 30 belong together: the delay is five times the setting.
TEST_F(TestWindowTest, OpensWithItsControlsAsAtCreation) {
  EXPECT_EQ(testWindow->windowTitle(), QStringLiteral("Pebbrix: Faza testowa"));
  EXPECT_EQ(testWindow->pos(), QPoint(0, 0));
  EXPECT_EQ(testWindow->size(), QSize(510, 148));  // rows more: "Dalej", the zoom, sound; pause, help
  EXPECT_EQ(testWindow->speedLabel->text(), QStringLiteral("Spowolnienie : 6"));
  EXPECT_EQ(boardWindow->frameDelay(), 30);
  EXPECT_EQ(testWindow->openButton->text(), QStringLiteral("Otwórz"));
  EXPECT_EQ(testWindow->openButton->geometry(), QRect(432, 8, 65, 25));
  EXPECT_EQ(testWindow->openButton->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
  EXPECT_EQ(testWindow->diamondCount->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
  EXPECT_TRUE(testWindow->openButton->isVisible());
  EXPECT_TRUE(testWindow->speedLabel->isVisible());
  EXPECT_TRUE(testWindow->speedArrows->isVisible());
  // The casts give the braced list a single element type; with different widget classes in it the
  // loop would not compile.
  for (QWidget* hidden : {static_cast<QWidget*>(testWindow->diamondCount),
                          static_cast<QWidget*>(testWindow->saveBitmapButton),
                          static_cast<QWidget*>(testWindow->solveButton),
                          static_cast<QWidget*>(testWindow->importButton),
                          static_cast<QWidget*>(testWindow->reopenButton),
                          static_cast<QWidget*>(testWindow->lastMazeLabel)})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  // The member and the object name must lead to the same widget, since the parameterised tests
  // find controls by object name.
  EXPECT_EQ(testWindow->findChild<QWidget*>(QStringLiteral("BT_diam2coll")),
            testWindow->diamondCount);
}

// One row of the table of controls. `name` is the Qt object name, used both to find the widget and
// to name the test; a zero font size or an invalid colour leaves that property unchecked.
struct ControlLook {
  const char* name;
  QRect place;            // a label's size follows its text: only its corner counts
  const char* text;
  int pixelSize;          // 0: the window's own font
  QColor colour;          // invalid: the window's own colour
  bool tabStop;
};
// GoogleTest finds PrintTo by argument lookup and uses it to show the parameter in failure
// reports; without it a struct is printed as raw bytes.
void PrintTo(const ControlLook& c, std::ostream* os) { *os << c.name; }

class TestWindowControl : public TestWindowTest,
                          public ::testing::WithParamInterface<ControlLook> {};

TEST_P(TestWindowControl, HasItsPlaceCaptionFontAndTabStop) {
  const ControlLook& c = GetParam();
  // findChild searches by object name and gives null when nothing matches, so the assertion below
  // has to come before any use of the pointer.
  auto* control = testWindow->findChild<QWidget*>(QString::fromLatin1(c.name));
  ASSERT_TRUE(control);
  // Geometry is relative to the parent, so the places in the table mean what they say only for
  // direct children of the panel.
  EXPECT_EQ(control->parentWidget(), testWindow->panel);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    // Just the corner is compared: for Label_last_opned the row {64, 40, 0, 0} asks for (64, 40)
    // and says nothing of the size.
    EXPECT_EQ(label->pos(), c.place.topLeft());
    EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
  } else {
    EXPECT_EQ(control->geometry(), c.place);
    // A control that is neither a label nor a button gets no caption check, so the text in its row
    // has no effect.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
    }
  }
  if (c.pixelSize) {
    EXPECT_EQ(control->font().pixelSize(), c.pixelSize);
  }
  if (c.colour.isValid()) {
    EXPECT_EQ(control->palette().color(QPalette::ButtonText), c.colour);
  }
  // Masks out the tab bit instead of comparing whole policies. Qt::StrongFocus (11) & Qt::TabFocus
  // (1) is 1, a tab stop; Qt::ClickFocus (2) & 1 is 0, none.
  EXPECT_EQ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, c.tabStop);
}

const QColor kBlue(0, 0, 255), kRed(255, 0, 0);
// The object names become the test names, so a new row needs a name that is unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, TestWindowControl,
    ::testing::Values(ControlLook{"SpButt_quit", {8, 8, 49, 49}, "", 0, {}, false},
                      ControlLook{"Relo_lab", {64, 8, 137, 25}, "Otwórz ostatni:", 16, kBlue, true},
                      ControlLook{"Label_last_opned", {64, 40, 0, 0}, "", 0, {}, false},
                      ControlLook{"BT_diam2coll", {192, 8, 97, 25}, "do zebrania", 16, kRed, false},
                      ControlLook{"Label1", {296, 16, 0, 0}, "Spowolnienie : 6", 11, {}, false},
                      ControlLook{"SpinButton1", {400, 8, 20, 25}, "", 0, {}, false},
                      ControlLook{"Solve_bt", {408, 40, 17, 17}, "s", 0, {}, false},
                      ControlLook{"Load_lab", {432, 8, 65, 25}, "Otwórz", 16, kBlue, false},
                      ControlLook{"Save_BMP", {432, 32, 65, 25}, "bmpSav", 16, kBlue, false},
                      ControlLook{"BB_import", {296, 40, 49, 17}, "Import", 0, {}, false},
                      ControlLook{"nextMazeButton", {64, 62, 196, 22}, "", 11, kBlue, true},
                      ControlLook{"zoomChooser", {264, 62, 60, 22}, "", 11, {}, true},
                      ControlLook{"soundSwitch", {330, 62, 80, 22}, "Dźwięk", 11, {}, false},
                      ControlLook{"helpButton", {430, 118, 72, 22}, "Pomoc", 11, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestWindowTest, PanelFillsTheWindowAndTheOpenButtonHasTheFirstFocus) {
  EXPECT_EQ(testWindow->panel->geometry(), testWindow->rect());
  testWindow->resize(600, 130);
  // Pending events run first, so that the panel's geometry is read after the resize has been
  // handled.
  QCoreApplication::processEvents();
  EXPECT_EQ(testWindow->panel->geometry(), QRect(0, 0, 600, 130));
  EXPECT_TRUE(testWindow->speedLabel->font().bold());
  // focusWidget tells which child would have the focus within this window, so the check holds even
  // when the window manager has not made the window active, where hasFocus would fail.
  EXPECT_EQ(testWindow->focusWidget(), testWindow->openButton);
}

TEST_F(TestWindowTest, ActivationShowsTheLastFileFromTheRecord) {
  const QString maze = folder.writeMaze(QStringLiteral("level1.maz"), kWinMaze, 1);
  std::string error;
  ASSERT_TRUE(
      writeLastFileRecord(p->app.names.lastSavePath.toStdString(), maze.toStdString(), error));
  // The fixture showed the window before the record was written. Hiding and showing it again makes
  // it read the record; the button, hidden at creation, is shown by hand meanwhile.
  testWindow->hide();
  testWindow->reopenButton->show();
  testWindow->show();
  EXPECT_EQ(p->app.names.lastFileName, maze);
  EXPECT_EQ(testWindow->lastMazeLabel->text(), maze);
  EXPECT_TRUE(testWindow->lastMazeLabel->isVisible());
  EXPECT_TRUE(testWindow->reopenButton->isVisible());
}

// The last maze's path and its won mark share the row left of "bmpSav": neither covers the other
// nor reaches under the buttons, and a path too long for the row keeps its file name whole.
struct PathRow {
  const char* name;
  // A depth of 4 adds 4 * 31 = 124 characters, slashes included, which makes the path too long for
  // the row; 0 puts the maze straight into the temporary folder.
  int folderDepth;  // folders of 30 letters each on the way to the maze
  const char* file;
  int won;          // 0 not won, 1 won, 2 won only with a hint
};
void PrintTo(const PathRow& r, std::ostream* os) { *os << r.name; }

class TestWindowPathRow : public TestWindowTest, public ::testing::WithParamInterface<PathRow> {};

// Builds a real maze file at the wanted depth, marks it won if the row says so, records it as the
// last file and activates the window. The texts and geometries that result are then compared with
// one another, not with fixed pixels, so the test does not depend on the font's exact widths.
TEST_P(TestWindowPathRow, ShowsTheMazesNameBesideTheWonMarkAndLeftOfTheButtons) {
  const PathRow& r = GetParam();
  const QTemporaryDir base(QStringLiteral("/tmp/pbXXXXXX"));  // short enough to show whole
  QString mazeFolder = base.path();
  // Each level gets its own letter: "aaa…", then "bbb…", up to "ddd…" for a depth of 4.
  for (int i = 0; i < r.folderDepth; ++i)
    mazeFolder += QLatin1Char('/') + QString(30, QLatin1Char('a' + i));
  ASSERT_TRUE(QDir().mkpath(mazeFolder));
  const QString maze = mazeFolder + QLatin1Char('/') + QString::fromLatin1(r.file);
  {
    // The inner block ends the file's life before the window looks at the path, so the content is
    // flushed and closed by then.
    QFile out(maze);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(mazText(kWinMaze, 1)));
  }
  // Has to precede the activation below, which reads whether the maze is won. The second argument
  // is true for a win with a hint, so 1 passes false and 2 passes true.
  if (r.won) playSettings::setWon(maze, r.won == 2);
  std::string error;
  ASSERT_TRUE(
      writeLastFileRecord(p->app.names.lastSavePath.toStdString(), maze.toStdString(), error));
  // Called directly, so the test does not wait for a window manager to activate the window.
  testWindow->onActivated();

  const QLabel* path = testWindow->lastMazeLabel;
  ASSERT_TRUE(path->isVisible());
  // The slash is part of the check: a shortened path must keep the whole file name, not merely its
  // tail.
  EXPECT_TRUE(path->text().endsWith(QLatin1Char('/') + QString::fromLatin1(r.file)))
      << path->text().toStdString();
  // The tool tip carries the full path even where the label had to shorten it.
  EXPECT_EQ(path->toolTip(), maze);
  if (r.folderDepth == 0) {
    EXPECT_EQ(path->text(), maze);
  }
  // The text itself, not only the label, ends before what follows it.
  const int pathEnd = path->x() + path->fontMetrics().horizontalAdvance(path->text());
  // QRect::right() is the last pixel inside, x + width - 1, hence the + 1. A label at x 64 and 100
  // wide has right() 163, and its text may end at 164.
  EXPECT_LE(pathEnd, path->geometry().right() + 1);
  EXPECT_EQ(testWindow->wonMark->isVisible(), r.won != 0);
  if (r.won) {
    EXPECT_EQ(testWindow->wonMark->text(), r.won == 2 ? QStringLiteral("wygrana z podpowiedzią")
                                                      : QStringLiteral("wygrana"));
    EXPECT_FALSE(path->geometry().intersects(testWindow->wonMark->geometry()));
    EXPECT_LT(testWindow->wonMark->geometry().right(), testWindow->saveBitmapButton->x());
  }
  for (const QWidget* button : {static_cast<QWidget*>(testWindow->saveBitmapButton),
                                static_cast<QWidget*>(testWindow->openButton)})
    EXPECT_FALSE(path->geometry().intersects(button->geometry()))
        << button->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TestWindowPathRow,
    ::testing::Values(PathRow{"short", 0, "a.maz", 0}, PathRow{"shortWon", 0, "a.maz", 1},
                      PathRow{"shortWonWithHint", 0, "a.maz", 2},
                      PathRow{"long", 4, "01-first-steps.maz", 0},
                      PathRow{"longWon", 4, "01-first-steps.maz", 1},
                      PathRow{"longWonWithHint", 4, "01-first-steps.maz", 2}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Steer { Keys, Mouse };

void PrintTo(Steer steer, std::ostream* os) { *os << (steer == Steer::Keys ? "keys" : "mouse"); }

class TestWindowWin : public TestWindowTest, public ::testing::WithParamInterface<Steer> {};

// Plays one maze from the "Otwórz" click to "Koniec", steered by keys or by mouse, and looks at
// the window at three moments: at the first callback, while the win is being announced, and after
// the game. The callbacks capture locals by reference, so the game has to end before the test body
// does.
TEST_P(TestWindowWin, OpenedMazeIsPlayedToTheWinThenKoniec) {
  const QString maze = folder.writeMaze(QStringLiteral("win.maz"), kWinMaze, 1);
  folder.dialogs.openNames = {maze};
  testWindow->setSlowdown(1);
  testWindow->lowerSlowdown();  // the fastest setting
  // A list and not a single string: the comparison at the end then also proves that the win was
  // announced exactly once.
  QStringList countWhenWon;
  QColor colourWhenWon;
  // The count and its colour are taken while the message is being shown, because the count is
  // hidden again once the game is over.
  folder.dialogs.onInformation = [&](const QString& text) {
    if (text == QStringLiteral("Gratulacje !")) {
      countWhenWon << testWindow->diamondCount->text();
      colourWhenWon = testWindow->diamondCount->palette().color(QPalette::ButtonText);
    }
  };
  QStringList shownAtStart;
  bool started = false;
  duringGame([&] {
    // The callback runs many times in a game; the flag keeps this look at the window to the first
    // call, before the diamond is taken.
    if (!started) {
      started = true;
      shownAtStart << testWindow->diamondCount->text();
      EXPECT_EQ(testWindow->diamondCount->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
      EXPECT_TRUE(testWindow->diamondCount->isVisible());
      EXPECT_FALSE(testWindow->openButton->isVisible());
      EXPECT_FALSE(testWindow->reopenButton->isVisible());
      EXPECT_TRUE(testWindow->saveBitmapButton->isVisible());
      EXPECT_TRUE(boardWindow->isVisible());
      // Clicking "bmpSav" during a game activates the test window first: the button stays.
      testWindow->onActivated();
      EXPECT_TRUE(testWindow->saveBitmapButton->isVisible());
    }
    // Repeated on every call. With keys a press moves the player on; with the mouse the click
    // names the goal, the door, and the diamond lies on the way there.
    if (GetParam() == Steer::Keys)
      press(boardWindow, Qt::Key_Right);
    else
      click(boardWindow->boardImage,
            QPoint(32 * 3 + 7, 32 * 1 + 20) * boardWindow->zoom());  // the door's cell
  });

  // The click returns while the game is still going; the moves are made inside waitForGameEnd,
  // which runs the event loop.
  testWindow->openButton->click();
  ASSERT_TRUE(waitForGameEnd());

  EXPECT_EQ(folder.dialogs.lastOpenFolder, p->app.names.mazeFolder);
  EXPECT_EQ(folder.dialogs.lastOpenFilter, QStringLiteral("Maze (*.maz)"));
  EXPECT_EQ(folder.dialogs.lastOpenSuffix, QStringLiteral("maz"));
  // Before anything is collected the count shows the bare quota, "1"; at the win it reads "1 / 1".
  EXPECT_EQ(shownAtStart, QStringList{QStringLiteral("1")});
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_EQ(countWhenWon, QStringList{QStringLiteral("1 / 1")});
  EXPECT_EQ(colourWhenWon, QColor(0, 128, 0));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
  // After the game the window has its controls back and the board is closed.
  EXPECT_FALSE(boardWindow->isVisible());
  // The same call that left "bmpSav" alone during the game must hide it now that the game is over.
  testWindow->onActivated();
  EXPECT_FALSE(testWindow->saveBitmapButton->isVisible());
  EXPECT_FALSE(testWindow->diamondCount->isVisible());
  EXPECT_TRUE(testWindow->openButton->isVisible());
  EXPECT_TRUE(testWindow->reopenButton->isVisible());
  EXPECT_TRUE(testWindow->isVisible());
  EXPECT_EQ(recordText(), maze);
  EXPECT_EQ(testWindow->lastMazeLabel->text(), maze);
}

INSTANTIATE_TEST_SUITE_P(Steering, TestWindowWin, ::testing::Values(Steer::Keys, Steer::Mouse),
                         [](const auto& info) {
                           return info.param == Steer::Keys ? "keys" : "mouse";
                         });

// With no 'P' in the grid the game ends by itself, so no callback is needed; "Koniec" still
// follows the message about the missing player.
TEST_F(TestWindowTest, MazeWithoutPlayerEndsAtOnce) {
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("empty.maz"),
                                               {"=====", "=.*E=", "====="}, 1)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Nie ma mnie :("), QStringLiteral("Koniec")}));
}

struct QuitWay {
  const char* name;
  bool closeBoard;  // close the board window instead of pressing the quit button
};
void PrintTo(const QuitWay& w, std::ostream* os) { *os << w.name; }

class TestWindowQuit : public TestWindowTest, public ::testing::WithParamInterface<QuitWay> {};

// Ends a running game from outside, by the quit button or by closing the board. Nobody steers the
// player, so the game cannot end by a win first.
TEST_P(TestWindowQuit, EndsTheGameQuietly) {
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("q.maz"), kWinMaze, 1)};
  boardWindow->setFrameDelay(1);
  duringGame([&] {
    // Waits for two ticks, so that a game already under way is ended and not one that is still
    // starting.
    if (game().ticksRun < 2) return;
    if (GetParam().closeBoard)
      boardWindow->close();
    else
      testWindow->quitButton->click();
  });
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_TRUE(game().gameOver);
  EXPECT_TRUE(game().quietEnd);
  // A quiet end shows no message at all, not even the "Koniec" that follows a win.
  EXPECT_TRUE(folder.dialogs.messages.isEmpty()) << folder.dialogs.messages.join(',').toStdString();
  EXPECT_FALSE(boardWindow->isVisible());
  // The quit button closes the test window too; closing only the board leaves it open.
  EXPECT_EQ(testWindow->isVisible(), GetParam().closeBoard);
  // isVisibleTo leaves the window's own state out. After the quit button the test window is
  // closed, and plain isVisible would be false for every control in it.
  EXPECT_TRUE(testWindow->openButton->isVisibleTo(testWindow));
}

INSTANTIATE_TEST_SUITE_P(Ways, TestWindowQuit,
                         ::testing::Values(QuitWay{"quitButton", false},
                                           QuitWay{"closeBoard", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// However a game ends (won, lost, or its board closed with the window's ×), the test window has
// the same controls back; during the game, what cannot act then is hidden or disabled, never
// shown as if it could.
struct GameEnd {
  const char* name;
  std::vector<std::string> maze;
  // Called again and again while the game runs, so it must bear being repeated after the game has
  // begun to end.
  std::function<void(TestWindowTest&)> duringGame;
};
void PrintTo(const GameEnd& e, std::ostream* os) { *os << e.name; }

class TestWindowGameEnd : public TestWindowTest, public ::testing::WithParamInterface<GameEnd> {};

// Which of the window's controls are shown, and which of those take a click.
QStringList shownControls(const TestWindow& w) {
  // Lists object names, with " (off)" added for a disabled control, as in "mazesButton (off)". The
  // inner parts of a composite control are left out, since just the panel's direct children are
  // searched.
  QStringList shown;
  for (const QWidget* control : w.panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Visibility is asked relative to the panel, so a hidden test window does not empty the list.
    // Unnamed widgets are skipped because the list could not tell them apart.
    if (!control->isVisibleTo(w.panel) || control->objectName().isEmpty()) continue;
    shown << control->objectName() + (control->isEnabled() ? QString() : QStringLiteral(" (off)"));
  }
  // Sorted, so that two lists can be compared whatever order the children come in.
  shown.sort();
  return shown;
}

// Plays two games in one window: a win, whose controls serve as the yardstick, then the game from
// the table. Comparing with a real win instead of a written list means that a new control needs no
// change here, as long as every end treats it alike.
TEST_P(TestWindowGameEnd, GivesTheSameControlsBackAsAWin) {
  boardWindow->setFrameDelay(1);
  // The controls after a game won, the way to compare every other end with.
  duringGame([this] { press(boardWindow, Qt::Key_Right); });
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("win.maz"), kWinMaze, 1)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  ASSERT_TRUE(folder.dialogs.messages.contains(QStringLiteral("Gratulacje !")));
  // Without this the first game's callback would go on pressing Right during the second game and
  // interfere with the end under test.
  for (QTimer* t : timers) t->stop();
  timers.clear();
  // "Dalej" and the won mark belong to a won maze alone.
  testWindow->nextMazeButton->hide();
  testWindow->wonMark->hide();
  const QStringList afterWin = shownControls(*testWindow);
  EXPECT_FALSE(afterWin.contains(QStringLiteral("Save_BMP")));
  EXPECT_TRUE(afterWin.contains(QStringLiteral("Load_lab")));
  EXPECT_TRUE(afterWin.contains(QStringLiteral("mazesButton")));

  const GameEnd& end = GetParam();
  QStringList duringTheGame;
  duringGame([&] {
    // Taken on the first call, before the ending action below gets a chance to change the
    // controls.
    if (duringTheGame.isEmpty()) duringTheGame = shownControls(*testWindow);
    end.duringGame(*this);
  });
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("end.maz"), end.maze, 1)};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_FALSE(duringTheGame.contains(QStringLiteral("Load_lab")));
  // QStringList::contains compares whole entries, so "mazesButton (off)" does not count as
  // "mazesButton"; the next check asks for the disabled form.
  EXPECT_FALSE(duringTheGame.contains(QStringLiteral("mazesButton")))
      << "\"Labirynty\" looks usable during the game";
  EXPECT_TRUE(duringTheGame.contains(QStringLiteral("mazesButton (off)")))
      << duringTheGame.join(' ').toStdString();
  EXPECT_TRUE(duringTheGame.contains(QStringLiteral("Save_BMP")));
  testWindow->nextMazeButton->hide();
  testWindow->wonMark->hide();
  // Joined into one string each, so that a failure prints both lists in readable form.
  EXPECT_EQ(shownControls(*testWindow).join(' ').toStdString(), afterWin.join(' ').toStdString());
}

// Holds no diamond, while the games here set a quota of 1, so a win cannot get in before the
// Escape key or the closing of the board.
const std::vector<std::string> kCorridorMaze = {"=======", "=P...E=", "======="};

INSTANTIATE_TEST_SUITE_P(
    Ends, TestWindowGameEnd,
    ::testing::Values(
        GameEnd{"won", kWinMaze, [](TestWindowTest& t) { press(t.board(), Qt::Key_Right); }},
        GameEnd{"lost", kCorridorMaze,
                [](TestWindowTest& t) { press(t.board(), Qt::Key_Escape); }},
        GameEnd{"boardClosed", kCorridorMaze, [](TestWindowTest& t) { t.board()->close(); }},
        // A window manager closes the board at its ×, and gives the test window the keyboard
        // at once, while the game is still ending.
        GameEnd{"boardClosedByTheWindowManager", kCorridorMaze,
                [](TestWindowTest& t) {
                  // Later calls find the board closed already and leave; otherwise it would be
                  // closed and the test window activated again on each of them.
                  if (!t.board()->isVisible()) return;
                  // Closes the native window behind the widget, the way a request from the window
                  // manager arrives, unlike the plain close() of the case above.
                  t.board()->windowHandle()->close();
                  t.board()->parentWidget()->activateWindow();
                  // Delivers the activation here, inside the callback, so that the test window
                  // handles it before the game has finished ending.
                  QCoreApplication::processEvents();
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestWindowTest, SpeedStaysBetween1And40) {
  testWindow->raiseSlowdownArrow->click();
  EXPECT_EQ(testWindow->speedLabel->text(), QStringLiteral("Spowolnienie : 7"));
  EXPECT_EQ(boardWindow->frameDelay(), 35);
  // From 7, twenty steps down would reach -13; the setting has to stop at 1, a delay of 5.
  for (int i = 0; i < 20; ++i) testWindow->lowerSlowdownArrow->click();
  EXPECT_EQ(testWindow->slowdown(), 1);
  EXPECT_EQ(boardWindow->frameDelay(), 5);
  EXPECT_EQ(testWindow->speedLabel->text(), QStringLiteral("Spowolnienie : 1"));
  // From 1, fifty steps up would reach 51; the setting has to stop at 40, a delay of 200.
  for (int i = 0; i < 50; ++i) testWindow->raiseSlowdownArrow->click();
  EXPECT_EQ(testWindow->slowdown(), 40);
  EXPECT_EQ(boardWindow->frameDelay(), 200);
  EXPECT_EQ(testWindow->speedLabel->text(), QStringLiteral("Spowolnienie : 40"));
}

// Every setting reads as the first one does, and the label ends a few pixels before the arrows
// however many digits it has.
TEST_F(TestWindowTest, SpeedLabelKeepsOneFormatAndClearsTheArrows) {
  // Five steps down from the initial 6 give 1, where the loop starts.
  for (int i = 0; i < 5; ++i) testWindow->lowerSlowdownArrow->click();
  ASSERT_EQ(testWindow->slowdown(), 1);
  for (int speed = 1; speed <= 40; ++speed) {
    SCOPED_TRACE(speed);
    // The first round checks the setting already reached; the 39 clicks after it lead from 1 to
    // 40.
    if (speed > 1) testWindow->raiseSlowdownArrow->click();
    EXPECT_EQ(testWindow->speedLabel->text(),
              QStringLiteral("Spowolnienie : ") + QString::number(speed));
    const QLabel* label = testWindow->speedLabel;
    // The text is measured with the label's own font, as it could be wider than the label holding
    // it; the label's edge is checked separately below.
    const int textRight = label->x() + label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(textRight, testWindow->speedArrows->x() - 3);
    EXPECT_LT(label->geometry().right(), testWindow->speedArrows->x());
  }
}

TEST_F(TestWindowTest, OpenLastWithoutLastFileDoesNothing) {
  ASSERT_TRUE(p->app.names.lastFileName.isEmpty());
  testWindow->reopenLastMaze();
  // No file dialog may open in place of the missing last maze: the button does nothing rather than
  // ask.
  EXPECT_EQ(folder.dialogs.openCalls, 0);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
  EXPECT_FALSE(boardWindow->isVisible());
  EXPECT_FALSE(boardWindow->gameRunning());
  EXPECT_EQ(game().ticksRun, 0u);
}

TEST_F(TestWindowTest, OpenLastReplaysTheRecordedMazeWithoutRewritingTheRecord) {
  const QString maze =
      folder.writeMaze(QStringLiteral("again.maz"), {"=====", "=.*E=", "====="}, 1);
  // Set in memory alone, with no record on disk. The file still missing after the game proves that
  // reopening wrote none.
  p->app.names.lastFileName = maze;
  testWindow->reopenLastMaze();
  ASSERT_TRUE(waitForGameEnd());
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Nie ma mnie :("), QStringLiteral("Koniec")}));
  EXPECT_FALSE(QFile::exists(p->app.names.lastSavePath));
}

// A maze's file name and the bitmap name expected for it. Both rows fit one rule: the last four
// characters go and ".BMP" is added, so "a.maz" gives "a.BMP" and "map.data" gives "map..BMP".
struct BitmapName {
  const char* maze;
  const char* bitmap;
};
void PrintTo(const BitmapName& b, std::ostream* os) { *os << b.maze << " -> " << b.bitmap; }

class TestWindowBitmap : public TestWindowTest, public ::testing::WithParamInterface<BitmapName> {};

TEST_P(TestWindowBitmap, SavesTheBoardBesideTheMaze) {
  // A maze without a player: the game ends at once and leaves the drawn board.
  const QString maze = folder.writeMaze(QString::fromLatin1(GetParam().maze),
                                        {"=====", "=.*E=", "=:O#=", "====="}, 1);
  folder.dialogs.openNames = {maze};
  testWindow->openMaze();
  ASSERT_TRUE(waitForGameEnd());
  // Called after the game is over: the board's picture outlives the game, and that is what gets
  // saved.
  testWindow->saveBitmap();
  const QString bitmap =
      folder.path() + QStringLiteral("/Maze/") + QString::fromLatin1(GetParam().bitmap);
  ASSERT_TRUE(QFile::exists(bitmap)) << bitmap.toStdString();
  QFile file(bitmap);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file's first two bytes must be the BMP signature, so an image in another format under this
  // name would fail.
  EXPECT_EQ(file.read(2), QByteArray("BM"));
  const QImage saved(bitmap, "BMP");
  // Five columns by four rows of 32-pixel cells: 5 * 32 = 160 and 4 * 32 = 128.
  EXPECT_EQ(saved.size(), QSize(160, 128));
  // QImage's comparison takes the format into account, so both pictures are brought to the same
  // one and just their pixels decide.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            boardWindow->boardPicture().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
}

// The tests are named by index because the file names contain dots, which GoogleTest does not
// accept in test names. A third row would need a name of its own here.
INSTANTIATE_TEST_SUITE_P(Names, TestWindowBitmap,
                         ::testing::Values(BitmapName{"a.maz", "a.BMP"},
                                           BitmapName{"map.data", "map..BMP"}),
                         [](const auto& info) { return info.index == 0 ? "maz" : "otherSuffix"; });

TEST_F(TestWindowTest, MazeThatFailsToReadShowsTheErrorStartsNoGameAndKeepsTheRecord) {
  // A good maze is recorded and shown first, so that the checks after the failed open have
  // something to lose: the record on disk, the name in memory and the label.
  const QString good = folder.writeMaze(QStringLiteral("good.maz"), kWinMaze, 1);
  std::string error;
  ASSERT_TRUE(
      writeLastFileRecord(p->app.names.lastSavePath.toStdString(), good.toStdString(), error));
  testWindow->onActivated();
  const QString maze = folder.writeFile(QStringLiteral("bad.maz"), "  2   1   1\r\n   5  abc\r\n");
  folder.dialogs.openNames = {maze};
  testWindow->openMaze();
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_TRUE(folder.dialogs.errors[0].contains(maze)) << folder.dialogs.errors[0].toStdString();
  // "Otwórz ostatni:" still opens the good maze.
  EXPECT_EQ(recordText(), good);
  EXPECT_EQ(p->app.names.lastFileName, good);
  EXPECT_EQ(testWindow->lastMazeLabel->text(), good);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  EXPECT_FALSE(boardWindow->isVisible());
  EXPECT_FALSE(boardWindow->gameRunning());
  EXPECT_EQ(game().ticksRun, 0u);
  EXPECT_TRUE(testWindow->openButton->isVisible());
}

// Remembering the last file is a convenience: when the record cannot be written the player hears
// of it once, naming the file, and plays all the same, twice over.
TEST_F(TestWindowTest, ARecordThatCannotBeWrittenIsReportedOnceAndTheGameIsPlayed) {
  // Opening a folder for writing as a file fails, which makes every attempt to write the record
  // fail during this test.
  QDir().mkpath(p->app.names.lastSavePath);  // a folder where the record should go
  const QString maze = folder.writeMaze(QStringLiteral("ok.maz"), kWinMaze, 1);
  winTwice(maze);
  // Two games were opened and so two writes could fail, yet a single report is expected.
  ASSERT_EQ(folder.dialogs.errors.size(), 1) << folder.dialogs.errors.join('\n').toStdString();
  EXPECT_TRUE(folder.dialogs.errors[0].contains(QStringLiteral("lastsave.txt")));
  // This run still knows the file: "Otwórz ostatni" plays it.
  EXPECT_EQ(p->app.names.lastFileName, maze);
}

// Settings that cannot be written (here a folder in the settings file's place) are worth one
// word naming the file; the games, the sound switch and the zoom go on.
TEST_F(TestWindowTest, SettingsThatCannotBeWrittenAreReportedOnceAndPlayGoesOn) {
  const QString settingsFile = userSettings::fileName();
  // mkpath cannot make a folder where a file of that name exists, so the file has to go first.
  QFile::remove(settingsFile);
  ASSERT_TRUE(QDir().mkpath(settingsFile));
  const QString maze = folder.writeMaze(QStringLiteral("ok.maz"), kWinMaze, 1);
  winTwice(maze);
  // The sound switch and the zoom are two more settings to store after the wins; they must not add
  // a report of their own.
  testWindow->soundSwitch->click();
  testWindow->zoomChooser->setCurrentIndex(2);
  // Removed before the assertions: a failing ASSERT leaves the test at once, and the folder would
  // stay in the way of later tests using the same settings file.
  QDir(settingsFile).removeRecursively();
  ASSERT_EQ(folder.dialogs.errors.size(), 1) << folder.dialogs.errors.join('\n').toStdString();
  EXPECT_TRUE(folder.dialogs.errors[0].contains(settingsFile));
  EXPECT_TRUE(folder.dialogs.errors[0].contains(QStringLiteral("Gra toczy się dalej")));
  // Within this run the win is still known.
  EXPECT_TRUE(playSettings::won(maze));
}

TEST_F(TestWindowTest, ARecordThatCannotBeReadIsReportedOnceNotAtEveryActivation) {
  QDir().mkpath(p->app.names.lastSavePath);  // a folder in the record's place
  // Three activations meet the same unreadable record, and one report has to do for all of them.
  for (int i = 0; i < 3; ++i) testWindow->onActivated();
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_TRUE(folder.dialogs.errors[0].contains(QStringLiteral("folder")))
      << folder.dialogs.errors[0].toStdString();
  EXPECT_FALSE(testWindow->reopenButton->isVisible());
  // Mended and broken again, it is reported again.
  QDir().rmdir(p->app.names.lastSavePath);
  // This activation finds the folder gone, which ends the reported state; without it the folder
  // made next would count as the same trouble and stay unreported.
  testWindow->onActivated();
  QDir().mkpath(p->app.names.lastSavePath);
  testWindow->onActivated();
  // One report from the three activations at the start and one after the record broke again.
  EXPECT_EQ(folder.dialogs.errors.size(), 2);
}

// The pictures are read once, at start-up: a file gone since then changes nothing, the board is
// drawn from the pictures the program holds.
TEST_F(TestWindowTest, APictureFileGoneSinceStartUpChangesNothing) {
  // The program is already running here, so its pictures have been read before the file is
  // deleted.
  QFile::remove(p->app.names.pictureFolder() + QStringLiteral("/ston.bmp"));
  folder.dialogs.openNames = {
      folder.writeMaze(QStringLiteral("s.maz"), {"=====", "=PO.=", "====="}, 0)};
  testWindow->openMaze();
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join('\n').toStdString();
  // openMaze returns with the game still going, so the board can be examined now without waiting
  // for an end.
  EXPECT_TRUE(boardWindow->gameRunning());
  const QImage* stone = p->app.pictures.picture(il_inn, inn::Stone);
  ASSERT_TRUE(stone);
  // Cuts out the cell of the 'O' at column 2, row 1, and compares it with the stone picture held
  // in memory, converted to the board's format because QImage's comparison needs equal formats.
  EXPECT_EQ(boardWindow->boardPicture().copy(2 * kTileSize, kTileSize, kTileSize, kTileSize),
            stone->convertToFormat(boardWindow->boardPicture().format()));
  // The game would otherwise still be running when the test returns.
  testWindow->quit();
}

TEST_F(TestWindowTest, CancelledOpenChangesNothing) {
  // No file name has been queued, so the dialog answers as if cancelled. It must have been asked
  // exactly once, with neither the record nor the name in memory changed.
  testWindow->openMaze();
  EXPECT_EQ(folder.dialogs.openCalls, 1);
  EXPECT_FALSE(QFile::exists(p->app.names.lastSavePath));
  EXPECT_TRUE(p->app.names.lastFileName.isEmpty());
}

}  // namespace
