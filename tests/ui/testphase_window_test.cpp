// The test-phase window: opening a maze and playing it to its end, quitting, the speed, the
// bitmap export, and the failures of an open.
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "maze/maze_file.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

const std::vector<std::string> kWinMaze = {
    "=====",
    "=P*E=",
    "=====",
};

class TestWindow : public GameWindowTest {
 protected:
  QString recordText() {
    std::string path;
    return readLastFileRecord(p->app.names.lastSavePath.toStdString(), path)
               ? QString::fromStdString(path)
               : QString();
  }
};

void press(QWidget* window, Qt::Key key) {
  QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

void click(QWidget* widget, QPoint at) {
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, QPointF(at),
                                                      widget->mapToGlobal(QPointF(at)),
                                                      Qt::LeftButton, Qt::LeftButton,
                                                      Qt::NoModifier));
}

TEST_F(TestWindow, OpensWithItsControlsAsAtCreation) {
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Pebbrix: Faza testowa"));
  EXPECT_EQ(Form1->pos(), QPoint(0, 0));
  EXPECT_EQ(Form1->size(), QSize(510, 90));
  EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Spowolnienie : 6"));
  EXPECT_EQ(game().frameDelay, 30);
  EXPECT_EQ(Form1->Load_lab->text(), QStringLiteral("Otwórz"));
  EXPECT_EQ(Form1->Load_lab->geometry(), QRect(432, 8, 65, 25));
  EXPECT_EQ(Form1->Load_lab->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
  EXPECT_EQ(Form1->BT_diam2coll->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
  EXPECT_TRUE(Form1->Load_lab->isVisible());
  EXPECT_TRUE(Form1->Label1->isVisible());
  EXPECT_TRUE(Form1->SpinButton1->isVisible());
  for (QWidget* hidden : {static_cast<QWidget*>(Form1->BT_diam2coll), static_cast<QWidget*>(Form1->Save_BMP),
                          static_cast<QWidget*>(Form1->Solve_bt), static_cast<QWidget*>(Form1->BB_import),
                          static_cast<QWidget*>(Form1->Relo_lab), static_cast<QWidget*>(Form1->Label_last_opned)})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_EQ(Form1->findChild<QWidget*>(QStringLiteral("BT_diam2coll")), Form1->BT_diam2coll);
}

struct ControlLook {
  const char* name;
  QRect place;            // a label's size follows its text: only its corner counts
  const char* text;
  int pixelSize;          // 0: the window's own font
  QColor colour;          // invalid: the window's own colour
  bool tabStop;
};
void PrintTo(const ControlLook& c, std::ostream* os) { *os << c.name; }

class TestWindowControl : public TestWindow, public ::testing::WithParamInterface<ControlLook> {};

TEST_P(TestWindowControl, HasItsPlaceCaptionFontAndTabStop) {
  const ControlLook& c = GetParam();
  auto* control = Form1->findChild<QWidget*>(QString::fromLatin1(c.name));
  ASSERT_TRUE(control);
  EXPECT_EQ(control->parentWidget(), Form1->Panel1);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    EXPECT_EQ(label->pos(), c.place.topLeft());
    EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
  } else {
    EXPECT_EQ(control->geometry(), c.place);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
    }
  }
  if (c.pixelSize) {
    EXPECT_EQ(control->font().pixelSize(), c.pixelSize);
  }
  if (c.colour.isValid()) {
    EXPECT_EQ(control->palette().color(QPalette::ButtonText), c.colour);
  }
  EXPECT_EQ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, c.tabStop);
}

const QColor kBlue(0, 0, 255), kRed(255, 0, 0);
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
                      ControlLook{"BB_import", {296, 40, 49, 17}, "Import", 0, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestWindow, PanelFillsTheWindowAndTheOpenButtonHasTheFirstFocus) {
  EXPECT_EQ(Form1->Panel1->geometry(), Form1->rect());
  Form1->resize(600, 130);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form1->Panel1->geometry(), QRect(0, 0, 600, 130));
  EXPECT_TRUE(Form1->Label1->font().bold());
  EXPECT_EQ(Form1->focusWidget(), Form1->Load_lab);
}

TEST_F(TestWindow, ActivationShowsTheLastFileFromTheRecord) {
  const QString maze = folder.writeMaze(QStringLiteral("level1.maz"), kWinMaze, 1);
  std::string error;
  ASSERT_TRUE(writeLastFileRecord(p->app.names.lastSavePath.toStdString(), maze.toStdString(), error));
  Form1->hide();
  Form1->Relo_lab->show();
  Form1->show();
  EXPECT_EQ(p->app.names.lastFileName, maze);
  EXPECT_EQ(Form1->Label_last_opned->text(), maze);
  EXPECT_TRUE(Form1->Label_last_opned->isVisible());
  EXPECT_TRUE(Form1->Relo_lab->isVisible());
}

enum class Steer { Keys, Mouse };

class TestWindowWin : public TestWindow, public ::testing::WithParamInterface<Steer> {};

TEST_P(TestWindowWin, OpenedMazeIsPlayedToTheWinThenKoniec) {
  const QString maze = folder.writeMaze(QStringLiteral("win.maz"), kWinMaze, 1);
  folder.dialogs.openNames = {maze};
  Form1->slowdown = 1;
  Form1->SpinButton1DownClick();  // the fastest setting
  QStringList countWhenWon;
  QColor colourWhenWon;
  folder.dialogs.onInformation = [&](const QString& text) {
    if (text == QStringLiteral("Gratulacje !")) {
      countWhenWon << Form1->BT_diam2coll->text();
      colourWhenWon = Form1->BT_diam2coll->palette().color(QPalette::ButtonText);
    }
  };
  QStringList shownAtStart;
  bool started = false;
  duringGame([&] {
    if (!started) {
      started = true;
      shownAtStart << Form1->BT_diam2coll->text();
      EXPECT_EQ(Form1->BT_diam2coll->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
      EXPECT_TRUE(Form1->BT_diam2coll->isVisible());
      EXPECT_FALSE(Form1->Load_lab->isVisible());
      EXPECT_FALSE(Form1->Relo_lab->isVisible());
      EXPECT_TRUE(Form1->Save_BMP->isVisible());
      EXPECT_TRUE(Form_pct->isVisible());
      // Clicking "bmpSav" during a game activates the test window first: the button stays.
      Form1->FormActivate();
      EXPECT_TRUE(Form1->Save_BMP->isVisible());
    }
    if (GetParam() == Steer::Keys)
      press(Form_pct, Qt::Key_Right);
    else
      click(Form_pct->Image, QPoint(32 * 3 + 7, 32 * 1 + 20));  // the door's cell
  });

  Form1->Load_lab->click();

  EXPECT_EQ(folder.dialogs.lastOpenFolder, p->app.names.mazeFolder);
  EXPECT_EQ(folder.dialogs.lastOpenFilter, QStringLiteral("Maze (*.maz)"));
  EXPECT_EQ(folder.dialogs.lastOpenSuffix, QStringLiteral("maz"));
  EXPECT_EQ(shownAtStart, QStringList{QStringLiteral("1")});
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_EQ(countWhenWon, QStringList{QStringLiteral("1 / 1")});
  EXPECT_EQ(colourWhenWon, QColor(0, 128, 0));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
  // After the game the window has its controls back and the board is closed.
  EXPECT_FALSE(Form_pct->isVisible());
  Form1->FormActivate();
  EXPECT_FALSE(Form1->Save_BMP->isVisible());
  EXPECT_FALSE(Form1->BT_diam2coll->isVisible());
  EXPECT_TRUE(Form1->Load_lab->isVisible());
  EXPECT_TRUE(Form1->Relo_lab->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(recordText(), maze);
  EXPECT_EQ(Form1->Label_last_opned->text(), maze);
}

INSTANTIATE_TEST_SUITE_P(Steering, TestWindowWin, ::testing::Values(Steer::Keys, Steer::Mouse));

TEST_F(TestWindow, MazeWithoutPlayerEndsAtOnce) {
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("empty.maz"),
                                               {"=====", "=.*E=", "====="}, 1)};
  Form1->open1Click();
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Nie ma mnie :("), QStringLiteral("Koniec")}));
}

struct QuitWay {
  const char* name;
  bool closeBoard;  // close the board window instead of pressing the quit button
};
void PrintTo(const QuitWay& w, std::ostream* os) { *os << w.name; }

class TestWindowQuit : public TestWindow, public ::testing::WithParamInterface<QuitWay> {};

TEST_P(TestWindowQuit, EndsTheGameQuietly) {
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("q.maz"), kWinMaze, 1)};
  game().frameDelay = 1;
  duringGame([&] {
    if (game().ticksRun < 2) return;
    if (GetParam().closeBoard)
      Form_pct->close();
    else
      Form1->SpButt_quit->click();
  });
  Form1->open1Click();
  EXPECT_TRUE(game().gameOver);
  EXPECT_TRUE(game().quietEnd);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty()) << folder.dialogs.messages.join(',').toStdString();
  EXPECT_FALSE(Form_pct->isVisible());
  // The quit button closes the test window too; closing only the board leaves it open.
  EXPECT_EQ(Form1->isVisible(), GetParam().closeBoard);
  EXPECT_TRUE(Form1->Load_lab->isVisibleTo(Form1));
}

INSTANTIATE_TEST_SUITE_P(Ways, TestWindowQuit,
                         ::testing::Values(QuitWay{"quitButton", false}, QuitWay{"closeBoard", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TestWindow, SpeedStaysBetween1And40) {
  Form1->SpinButton1Up->click();
  EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Spowolnienie :7"));
  EXPECT_EQ(game().frameDelay, 35);
  for (int i = 0; i < 20; ++i) Form1->SpinButton1Down->click();
  EXPECT_EQ(Form1->slowdown, 1);
  EXPECT_EQ(game().frameDelay, 5);
  EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Spowolnienie :1"));
  for (int i = 0; i < 50; ++i) Form1->SpinButton1Up->click();
  EXPECT_EQ(Form1->slowdown, 40);
  EXPECT_EQ(game().frameDelay, 200);
  EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Spowolnienie :40"));
}

TEST_F(TestWindow, OpenLastWithoutLastFileDoesNothing) {
  ASSERT_TRUE(p->app.names.lastFileName.isEmpty());
  Form1->Relo_labClick();
  EXPECT_EQ(folder.dialogs.openCalls, 0);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
  EXPECT_FALSE(Form_pct->isVisible());
  EXPECT_EQ(game().ticksRun, 0u);
}

TEST_F(TestWindow, OpenLastReplaysTheRecordedMazeWithoutRewritingTheRecord) {
  const QString maze = folder.writeMaze(QStringLiteral("again.maz"), {"=====", "=.*E=", "====="}, 1);
  p->app.names.lastFileName = maze;
  Form1->Relo_labClick();
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Nie ma mnie :("), QStringLiteral("Koniec")}));
  EXPECT_FALSE(QFile::exists(p->app.names.lastSavePath));
}

struct BitmapName {
  const char* maze;
  const char* bitmap;
};
void PrintTo(const BitmapName& b, std::ostream* os) { *os << b.maze << " -> " << b.bitmap; }

class TestWindowBitmap : public TestWindow, public ::testing::WithParamInterface<BitmapName> {};

TEST_P(TestWindowBitmap, SavesTheBoardBesideTheMaze) {
  // A maze without a player: the game ends at once and leaves the drawn board.
  const QString maze = folder.writeMaze(QString::fromLatin1(GetParam().maze),
                                        {"=====", "=.*E=", "=:O#=", "====="}, 1);
  folder.dialogs.openNames = {maze};
  Form1->open1Click();
  Form1->Save_BMPClick();
  const QString bitmap = folder.path() + QStringLiteral("/Maze/") + QString::fromLatin1(GetParam().bitmap);
  ASSERT_TRUE(QFile::exists(bitmap)) << bitmap.toStdString();
  QFile file(bitmap);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(2), QByteArray("BM"));
  const QImage saved(bitmap, "BMP");
  EXPECT_EQ(saved.size(), QSize(160, 128));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            Form_pct->boardPicture().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, TestWindowBitmap,
                         ::testing::Values(BitmapName{"a.maz", "a.BMP"},
                                           BitmapName{"map.data", "map..BMP"}),
                         [](const auto& info) { return info.index == 0 ? "maz" : "otherSuffix"; });

TEST_F(TestWindow, MazeThatFailsToReadShowsTheErrorAndStartsNoGame) {
  const QString maze = folder.writeFile(QStringLiteral("bad.maz"), "  2   1   1\r\n   5  abc\r\n");
  folder.dialogs.openNames = {maze};
  QString recordWhenReported;
  folder.dialogs.onError = [&](const QString&) { recordWhenReported = recordText(); };
  Form1->open1Click();
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_TRUE(folder.dialogs.errors[0].contains(maze)) << folder.dialogs.errors[0].toStdString();
  EXPECT_EQ(recordWhenReported, maze);  // written before the maze was read
  EXPECT_EQ(Form1->Label_last_opned->text(), maze);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  EXPECT_FALSE(Form_pct->isVisible());
  EXPECT_EQ(game().ticksRun, 0u);
  EXPECT_TRUE(Form1->Load_lab->isVisible());
}

TEST_F(TestWindow, RecordThatCannotBeWrittenStopsTheOpenBeforeReading) {
  QDir().mkpath(p->app.names.lastSavePath);  // a folder where the record should go
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("ok.maz"), kWinMaze, 1)};
  Form1->open1Click();
  EXPECT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  EXPECT_EQ(game().ticksRun, 0u);
  EXPECT_NE(game().playerX, 1);  // the maze was not read
}

TEST_F(TestWindow, MissingPictureStopsTheDrawingAndStartsNoGame) {
  QFile::remove(p->app.names.pictureFolder() + QStringLiteral("/ston.bmp"));
  folder.dialogs.openNames = {folder.writeMaze(QStringLiteral("s.maz"), {"=====", "=PO.=", "====="}, 0)};
  Form1->open1Click();
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  EXPECT_TRUE(folder.dialogs.errors[0].contains(QStringLiteral("ston.bmp")));
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  EXPECT_EQ(game().ticksRun, 0u);
}

TEST_F(TestWindow, CancelledOpenChangesNothing) {
  Form1->open1Click();
  EXPECT_EQ(folder.dialogs.openCalls, 1);
  EXPECT_FALSE(QFile::exists(p->app.names.lastSavePath));
  EXPECT_TRUE(p->app.names.lastFileName.isEmpty());
}

}  // namespace
