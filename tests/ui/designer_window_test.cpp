// The designer and its palette, offscreen, driven through a fake of the dialogs: new maze,
// placing tiles, the quota field, saving and opening, the size fields, the window sizes, the
// palette's check marks, and leaving with unsaved changes.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QClipboard>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <cmath>
#include <deque>
#include <functional>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "desktop/app_context.h"
#include "app/program.h"
#include "assets/picture_lists.h"
#include "designer/quota_field.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "designer/size_field.h"
#include "desktop/user_settings.h"
#include "cli/cli.h"
#include "game/replay.h"
#include "maze/maze_check.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"
#include "share/share_link.h"
#include "support/maze_picture.h"
#include "testphase/board_window.h"
#include "testphase/play_settings.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

// Stands in for the dialogs: answers are queued before a test acts, and what the program asked or
// said is recorded. Messages and errors share the list `errors`, so an empty list means that no
// box of either kind appeared.
struct DesignerDialogs : Dialogs {
  std::deque<QString> openNames, saveNames;  // answers in turn; none left = cancel
  QString saveFolder, saveFilter, saveSuffix, openFilter;
  QStringList errors, questions;
  bool answer = false;
  int beeps = 0;

  // The filter is recorded before the queue is looked at, so it can be checked for a cancelled
  // dialog too. An empty name is the cancel.
  QString getOpenFileName(QWidget*, const QString&, const QString& filter,
                          const QString&) override {
    openFilter = filter;
    if (openNames.empty()) return {};
    QString n = openNames.front();
    openNames.pop_front();
    return n;
  }
  // As for opening, the arguments are kept even when the answer is a cancel. The folder may also
  // be a full suggested file name, as the replay test expects.
  QString getSaveFileName(QWidget*, const QString& folder, const QString& filter,
                          const QString& suffix) override {
    saveFolder = folder;
    saveFilter = filter;
    saveSuffix = suffix;
    if (saveNames.empty()) return {};
    QString n = saveNames.front();
    saveNames.pop_front();
    return n;
  }
  void information(QWidget*, const QString& text) override { errors << text; }
  // `closed` is not called here but on a later turn of the event loop, like a box that does not
  // block its caller. A test has to let events run before it sees the effect.
  void inform(QWidget*, const QString& text, std::function<void()> closed) override {
    errors << text;
    QTimer::singleShot(0, [closed = std::move(closed)] {
      if (closed) closed();
    });
  }
  void error(QWidget*, const QString& text) override { errors << text; }
  // One `answer` serves every question until a test changes it, so it must be set before the
  // action that asks.
  bool question(QWidget*, const QString& text) override {
    questions << text;
    return answer;
  }
  // The same record: which kind of question it was shows in `losingWork`.
  bool questionLosingWork(QWidget* parent, const QString& text) override {
    // The text goes into both lists: `questions` counts questions of both kinds, `losingWork` just
    // those whose "yes" throws work away.
    losingWork << text;
    return question(parent, text);
  }
  QStringList losingWork;
  ScriptedTexts typed;
  // An empty optional stands for "Anuluj", which differs from an accepted empty text.
  std::optional<QString> askText(QWidget*, const QString& label, const QString& value) override {
    return typed.ask(label, value);
  }
  void beep() override { ++beeps; }
  // A constant seed makes games repeatable from run to run.
  std::uint32_t clockSeed() override { return 1; }
};

// A file that cannot be opened reads as empty, so a test that must tell absent from empty asks
// QFile::exists as well.
QByteArray slurp(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes as they are, with no text mode, so line ends stay as given. The ASSERT leaves
// this helper alone; the calling test continues.
void spit(const QString& path, const std::string& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text.data(), static_cast<qint64>(text.size()));
}

// A designer with its palette in a temporary program folder, without the rest of the program.
// Names and dialogs live in `app`, which the window and the palette both use.
class Designer : public ::testing::Test {
 protected:
  Designer() {
    // The folder names end in a slash because file names are appended to them directly.
    const QString folder = dir.path() + QStringLiteral("/");
    app.names.programFolder = folder;
    app.names.mazeFolder = folder + QStringLiteral("Maze/");
    app.names.lastSavePath = folder + QStringLiteral("lastsave.txt");
    QDir().mkpath(app.names.mazeFolder);
    // The dialogs are put in place before the window is built, so nothing can reach a null pointer
    // or a real dialog.
    app.dialogs = &dialogs;
    designer = std::make_unique<DesignerWindow>(app);
    palette = new TilePalette(app, *designer, designer.get());
    designer->setTilePalette(palette);
    // A fixed screen of 1024 by 768 replaces the machine's own. The expected window sizes and
    // palette places are worked out from it, so it has to be set before the first show.
    designer->model().screenWidth = 1024;
    designer->model().screenHeight = 768;
    designer->model().availableArea = {0, 0, 1024, 768};
    designer->show();
  }

  // EXPECT only records a missing child and the null pointer is still returned; a caller that
  // wants to go on past it has to test for it.
  template <typename W>
  W* child(const char* name) {
    W* w = designer->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QWidget* image() { return child<QWidget>("Image"); }
  // A left click in the middle of cell (x, y) of the picture, as the pointer gives it.
  void clickCell(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // At zoom 1 cell (2, 2) is clicked at (80, 80). The offset of 16 keeps the point away from
    // cell borders, where rounding could choose a neighbour.
    const QPointF at(x * 32 + 16, y * 32 + 16);
    QMouseEvent press(QEvent::MouseButtonPress, at, image()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, mods);
    QApplication::sendEvent(image(), &press);
    // In a release the button let go is no longer among those held, hence NoButton; the press
    // lists it in both places.
    QMouseEvent release(QEvent::MouseButtonRelease, at, image()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(image(), &release);
  }
  // The event is sent straight to the widget, so its handler runs even where the offscreen
  // platform gives no window the focus.
  void focus(QWidget* w, QEvent::Type type) {
    QFocusEvent e(type, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &e);
  }
  QString quotaText() { return palette->quotaField()->text(); }

  QTemporaryDir dir;
  DesignerDialogs dialogs;
  AppContext app;
  // Declared after `dir`, `dialogs` and `app`, so it is destroyed before them: the window refers
  // to `app`, which points to `dialogs`.
  std::unique_ptr<DesignerWindow> designer;
  TilePalette* palette = nullptr;
};

TEST_F(Designer, InitialNewMazeSizesTheWindowAndShowsTheEditingToolbar) {
  // 95 is the height of the idle designer, with no picture, editing strip or status line.
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
  EXPECT_FALSE(child<QPushButton>("Save_lab")->isVisible());
  EXPECT_EQ(designer->model().tileSize, 32);
  EXPECT_EQ(app.names.sizeText, QStringLiteral("32"));
  // The fields hold the last indices, 8 and 6, so the new maze has 9 by 7 cells.
  child<QPushButton>("Creat_lab")->click();
  // 7 * 32 + 95 = 319, with the editing strip (30) and the status line (22) below the toolbar.
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 319 + 52));
  EXPECT_EQ(designer->pos(), QPoint(0, 0));
  EXPECT_EQ(designer->designPicture().size(), QSize(288, 224));
  EXPECT_TRUE(child<QPushButton>("Save_lab")->isVisible());
  // The idle controls share their places with the editing tools, so they have to disappear when a
  // maze is opened.
  for (const char* name : {"Creat_lab", "Load_lab", "Load_last", "Label_last_opened", "SpinWys",
                           "SpinSze", "Lb_wys", "Lb_sze"})
    EXPECT_FALSE(child<QWidget>(name)->isVisible()) << name;
  EXPECT_TRUE(child<QWidget>("SpButt_quit")->isVisible());
  EXPECT_TRUE(palette->isVisible());
  EXPECT_EQ(palette->pos(), QPoint(0, 371));  // below the designer: no room on its right
  // The door starts in the lower right corner inside the frame: one less than each last index, 8
  // and 6.
  EXPECT_EQ(designer->model().designGrid.at(7, 5), tile::ExitDoor);
}

TEST_F(Designer, ToolbarControlsHaveTheirPlacesTextsAndFonts) {
  struct Case {
    const char* name;
    QRect place;  // a width of 0: the control takes the size of its text
    const char* text;
    int pixels;
    QColor colour;  // of a button's text; invalid where the control has no colour of its own
  };
  // Pixel places are listed for hidden controls too, since geometry can be read without showing a
  // widget. Overlapping rectangles are intended: the editing tools use the idle controls' room.
  const Case cases[] = {
      {"SpButt_quit", {8, 8, 49, 49}, "", 11, {}},
      {"Lb_wys", {64, 8, 0, 0}, "Wys =", 16, {}},
      {"SpinWys", {112, 8, 49, 22}, "6", 11, {}},
      {"Lb_sze", {64, 32, 0, 0}, "Szer =", 16, {}},
      {"SpinSze", {112, 32, 49, 22}, "8", 11, {}},
      {"Creat_lab", {168, 8, 57, 25}, "Nowy", 16, Qt::yellow},
      {"Load_lab", {224, 8, 73, 25}, "Otwórz", 16, Qt::yellow},
      {"Load_last", {168, 32, 129, 25}, "Otwórz ostatni :", 16, Qt::yellow},
      {"Label_last_opened", {304, 40, 0, 0}, "'-----------'", 11, {}},
      {"Save_lab", {360, 8, 257, 49}, "Zapisz dzieło", 19, Qt::red},
      // The editing tools, where the idle toolbar's controls are while a maze is edited.
      {"undoButton", {64, 8, 28, 25}, "", 11, {}},
      {"redoButton", {94, 8, 28, 25}, "", 11, {}},
      {"playButton", {128, 8, 70, 25}, "Graj", 16, QColor(120, 255, 120)},
      {"checkButton", {202, 8, 84, 25}, "Sprawdź", 16, Qt::yellow},
      {"paletteButton", {290, 8, 66, 25}, "Paleta", 16, Qt::yellow},
  };
  EXPECT_EQ(child<QWidget>("Panel1")->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(child<QWidget>("Panel1")->height(), 64);
  for (const Case& c : cases) {
    QWidget* w = child<QWidget>(c.name);
    // A missing control has already been recorded by child(), so the loop goes on with the others.
    if (!w) continue;
    // Where the size follows the text it depends on the font, so only the position is compared.
    if (c.place.width() > 0) {
      EXPECT_EQ(w->geometry(), c.place) << c.name;
    } else {
      EXPECT_EQ(w->pos(), c.place.topLeft()) << c.name;
    }
    QString text;
    // At most one of the three casts succeeds for a control. If none does, the text stays null,
    // which QString treats as equal to "".
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* spin = qobject_cast<SizeField*>(w)) text = spin->text();
    EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(w->font().pixelSize(), c.pixels) << c.name;
    EXPECT_FALSE(w->font().bold()) << c.name;
    if (c.colour.isValid()) {
      EXPECT_EQ(w->palette().color(QPalette::ButtonText), c.colour) << c.name;
    }
  }
}

TEST_F(Designer, PressesOnTheToolbarOrBesideThePictureLeaveTheCursorCell) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteWall)->click();
  // Leaves the cursor cell at (2, 2), the value that the presses below must not disturb.
  clickCell(2, 2);
  struct Case {
    const char* control;
    QPoint at;
  };
  const Case cases[] = {
      {"Panel1", {300, 40}},           // between the toolbar's controls
      {"Lb_sze", {2, 2}},              // on a hidden control's place: the panel
      {"ScrollBox1", {500, 100}},      // the empty area right of the picture
  };
  for (const Case& c : cases) {
    QWidget* target = child<QWidget>(c.control);
    // A scroll area receives its mouse events through its viewport, so that is the widget to
    // press. The exchange comes before the visibility test, which then applies to the real target.
    if (auto* area = qobject_cast<QScrollArea*>(target)) target = area->viewport();
    if (!target->isVisible()) target = target->parentWidget();
    // Both buttons are tried, since the left one draws and the right one picks a tile.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      QMouseEvent press(QEvent::MouseButtonPress, c.at, target->mapToGlobal(QPointF(c.at)),
                        button, button, Qt::NoModifier);
      QApplication::sendEvent(target, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, c.at, target->mapToGlobal(QPointF(c.at)),
                          button, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(target, &release);
      EXPECT_EQ(designer->model().cursorX, 2) << c.control;
      EXPECT_EQ(designer->model().cursorY, 2) << c.control;
    }
  }
  // So a Shift move over the picture still writes the first cell it enters.
  const QPointF at(3 * 32 + 4, 2 * 32 + 4);
  QMouseEvent move(QEvent::MouseMove, at, image()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::ShiftModifier);
  QApplication::sendEvent(image(), &move);
  EXPECT_EQ(designer->model().designGrid.at(3, 2), tile::Wall);
}

TEST_F(Designer, EscapeDoesNotCloseTheDesigner) {
  // The idle toolbar comes first and the maze second, because creating one changes the state for
  // the rest of the test.
  for (bool editing : {false, true}) {
    if (editing) child<QPushButton>("Creat_lab")->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(designer.get(), &escape);
    EXPECT_TRUE(designer->isVisible()) << (editing ? "editing" : "idle");
    // "Zapisz dzieło" shows only while editing, so its visibility proves that Escape did not
    // switch the mode either.
    EXPECT_EQ(child<QWidget>("Save_lab")->isVisible(), editing);
  }
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(Designer, LargestMazeIsCutToTheScreenAndScrolls) {
  // Setting the text does not reach the model; that happens when the field is left, which
  // widthExited and heightExited stand for.
  child<SizeField>("SpinSze")->setText(QStringLiteral("80"));
  designer->widthExited();
  child<SizeField>("SpinWys")->setText(QStringLiteral("60"));
  designer->heightExited();
  child<QPushButton>("Creat_lab")->click();
  // Last indices 80 and 60 mean 81 by 61 cells, so 81 * 32 = 2592 and 61 * 32 = 1952.
  EXPECT_EQ(designer->designPicture().size(), QSize(2592, 1952));
  // As wide as the screen, and as high as it with the palette's 106 pixels below.
  EXPECT_EQ(designer->frameGeometry().size(), QSize(1024, 768 - 106));
  EXPECT_EQ(image()->size(), QSize(2592, 1952));
}

TEST_F(Designer, NewMazeThenTilesThenQuotaThenSaveWritesTheFileAndTheRecord) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteDiamond)->click();
  // Two diamonds inside the frame and one on it make the count differ from the number of diamonds
  // drawn.
  clickCell(2, 2);
  clickCell(3, 2);
  clickCell(0, 3);  // on the frame: not counted
  palette->button(PalettePlayer)->click();
  // Placing the player elsewhere moves it: the saved picture below has grass at its old cell (1,
  // 1) and a single P at (5, 4).
  clickCell(5, 4);
  palette->button(PaletteStone)->click();
  clickCell(4, 3);
  // Entering the field while it shows 0 counts the diamonds inside the frame.
  focus(palette->quotaField(), QEvent::FocusIn);
  EXPECT_EQ(quotaText(), QStringLiteral("2"));
  // The field reads "$" as the mark of a hexadecimal number: 1A is 16 + 10 = 26.
  palette->quotaField()->setText(QStringLiteral("$1A"));
  focus(palette->quotaField(), QEvent::FocusOut);
  EXPECT_EQ(designer->model().diamondQuota, 26);

  const QString path = app.names.mazeFolder + QStringLiteral("mine.maz");
  dialogs.saveNames.push_back(path);
  dialogs.answer = true;  // saved although 26 diamonds cannot be collected
  child<QPushButton>("Save_lab")->click();
  // An ASSERT, since the next line indexes the list.
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].endsWith(QStringLiteral("Zapisać mimo to?")));
  // Emptied so that the check after the save shows that closing asked no further question.
  dialogs.questions.clear();
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(dialogs.saveFolder, app.names.mazeFolder);
  EXPECT_EQ(dialogs.saveFilter, QStringLiteral("Maze (*.maz)"));
  EXPECT_EQ(dialogs.saveSuffix, QStringLiteral("maz"));
  // The frame diamond stays in the file at the start of row 3, although the quota count left it
  // out.
  const std::string expected = mazText({"=========",
                                        "=:::::::=",
                                        "=:**::::=",
                                        "*:::O:::=",
                                        "=::::P::=",
                                        "=::::::E=",
                                        "========="},
                                       26);
  EXPECT_EQ(slurp(path).toStdString(), expected);
  // The record holds the full path followed by a carriage return and line feed, whatever the
  // platform.
  EXPECT_EQ(slurp(app.names.lastSavePath), (path + QStringLiteral("\r\n")).toUtf8());
  // A completed save closes the designer into the idle toolbar and resets the palette.
  EXPECT_FALSE(designer->isVisible());
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
  EXPECT_TRUE(palette->button(PaletteStone)->isEnabled());
  EXPECT_EQ(designer->model().paletteFlags, (std::array<bool, kPaletteButtonCount>{}));
  // The next showing reads the record and names the file.
  designer->show();
  EXPECT_EQ(app.names.lastFileName, path);
  EXPECT_EQ(child<QLabel>("Label_last_opened")->text(), path);
  EXPECT_TRUE(child<QWidget>("Load_last")->isVisible());
}

TEST_F(Designer, CancelledOpenAndSaveChangeNothing) {
  // The queue of names is empty, which the dialogs answer as a cancel.
  child<QPushButton>("Load_lab")->click();  // no name: cancelled
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
  EXPECT_TRUE(child<QWidget>("Creat_lab")->isVisible());
  EXPECT_FALSE(designer->model().designActive);
  EXPECT_EQ(dialogs.openFilter, QStringLiteral("Maze (*.maz)"));

  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteWall)->click();
  clickCell(3, 3);
  dialogs.answer = true;  // saved although the quota is 0
  child<QPushButton>("Save_lab")->click();  // cancelled
  EXPECT_TRUE(designer->isVisible());
  EXPECT_TRUE(child<QWidget>("Save_lab")->isVisible());
  // The record is tied to a completed save, so a cancelled one must not create it.
  EXPECT_FALSE(QFile::exists(app.names.lastSavePath));
  EXPECT_EQ(designer->model().designGrid.at(3, 3), tile::Wall);
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(Designer, FailedSaveKeepsTheDesignerOpenForAnotherTry) {
  child<QPushButton>("Creat_lab")->click();
  dialogs.answer = true;  // saved although the quota is 0
  // The parent folder does not exist, so the file cannot be created and the save fails after a
  // name was chosen.
  dialogs.saveNames.push_back(dir.path() + QStringLiteral("/no such folder/x.maz"));
  child<QPushButton>("Save_lab")->click();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("x.maz")));
  EXPECT_TRUE(designer->isVisible());
  EXPECT_TRUE(child<QWidget>("Save_lab")->isVisible());
  // The record is written only after the maze, so it names no file that is not there.
  EXPECT_FALSE(QFile::exists(app.names.lastSavePath));
  // The same design is saved again under a usable name, with nothing redrawn in between: the
  // failure cost no work.
  const QString good = app.names.mazeFolder + QStringLiteral("x.maz");
  dialogs.saveNames.push_back(good);
  child<QPushButton>("Save_lab")->click();
  EXPECT_TRUE(QFile::exists(good));
  EXPECT_FALSE(designer->isVisible());
}

// A maze saved is saved, even when the record of the last file cannot be written: one word
// about the record, naming it, and not another at the next save.
TEST_F(Designer, ARecordThatCannotBeWrittenIsReportedOnceAndTheMazesAreSaved) {
  // A folder of that name cannot be opened as a file for writing, so the failure does not depend
  // on access rights.
  QDir().mkpath(app.names.lastSavePath);  // a folder where the record should go
  for (const char* name : {"a.maz", "b.maz"}) {
    // click() works on a hidden button as long as it is enabled, so the second round can start
    // although the first save hid the designer.
    child<QPushButton>("Creat_lab")->click();
    dialogs.answer = true;  // saved although the quota is 0
    const QString path = app.names.mazeFolder + QString::fromLatin1(name);
    dialogs.saveNames.push_back(path);
    child<QPushButton>("Save_lab")->click();
    EXPECT_TRUE(QFile::exists(path)) << name;
    EXPECT_FALSE(designer->isVisible()) << name;
  }
  // One message for two saves: the second failure of the same record stays silent.
  ASSERT_EQ(dialogs.errors.size(), 1) << dialogs.errors.join("\n").toStdString();
  EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("lastsave.txt")));
  EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Labirynt jest zapisany")));
}

TEST_F(Designer, ARecordThatCannotBeReadIsReportedOnce) {
  QDir().mkpath(app.names.lastSavePath);  // a folder in the record's place
  // Called directly and twice, as when the user returns to the window repeatedly. The message must
  // not come back at each return.
  designer->onActivated();
  designer->onActivated();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("lastsave.txt")));
  EXPECT_FALSE(child<QWidget>("Load_last")->isVisible());
}

TEST_F(Designer, OpenTakesTheFileSizesAndQuotaAndKeepsTheFields) {
  const QString path = app.names.mazeFolder + QStringLiteral("wide.maz");
  // Rows of plain grass without a frame are accepted, so opening takes cells as they are and does
  // not redraw the border.
  std::vector<std::string> rows(4, std::string(25, ':'));
  rows[1][3] = 'P';
  rows[2][20] = 'E';
  rows[3][4] = '0';  // code 0 has no picture: its square stays blank
  spit(path, mazText(rows, 12));
  dialogs.openNames.push_back(path);
  // A size field holding the focus loses it when the toolbar hides; the file's sizes stay.
  designer->activateWindow();
  child<SizeField>("SpinSze")->setFocus();
  QApplication::processEvents();
  child<QPushButton>("Load_lab")->click();
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  // 25 columns and 4 rows give the last indices 24 and 3.
  EXPECT_EQ(designer->model().designMaxX, 24);
  EXPECT_EQ(designer->model().designMaxY, 3);
  // 25 * 32 + 12 = 812 is above the least width of 640, so the window follows the picture. The
  // height is 128 + 95 + 52 = 275.
  EXPECT_EQ(designer->frameGeometry().size(), QSize(25 * 32 + 12, 4 * 32 + 95 + 52));
  EXPECT_EQ(designer->designPicture().size(), QSize(800, 128));
  EXPECT_EQ(quotaText(), QStringLiteral("12"));
  // The size fields belong to the next new maze and keep 8 and 6; the opened file's sizes go to
  // the model alone.
  EXPECT_EQ(child<SizeField>("SpinSze")->text(), QStringLiteral("8"));
  EXPECT_EQ(child<SizeField>("SpinWys")->text(), QStringLiteral("6"));
  // Pixel (133, 101) lies five pixels inside cell (4, 3), the one holding the code without a
  // picture.
  EXPECT_EQ(designer->designPicture().pixel(4 * 32 + 5, 3 * 32 + 5), qRgb(255, 255, 255));
}

TEST_F(Designer, FailedOpenStaysInTheIdleToolbarWithNothingChanged) {
  const QString path = app.names.mazeFolder + QStringLiteral("bad.maz");
  // The first line is well formed and announces another size; the fault comes on the second. A
  // reader that passed on the sizes as it went would leave the model changed.
  spit(path, " 30  20   5\r\n   8   8  oops\r\n");
  dialogs.openNames.push_back(path);
  child<QPushButton>("Load_lab")->click();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
  EXPECT_EQ(designer->model().designMaxX, 8);
  EXPECT_EQ(designer->model().designMaxY, 6);
  EXPECT_EQ(quotaText(), QStringLiteral("0"));
  // A new maze still has 9 by 7 cells, so the failed file left nothing behind in the fields
  // either.
  child<QPushButton>("Creat_lab")->click();
  EXPECT_EQ(designer->designPicture().size(), QSize(288, 224));
}

TEST_F(Designer, SizeFieldsClampAndReachTheModelOnLeaving) {
  struct Case {
    const char* field;
    const char* typed;
    const char* shown;
  };
  // Widths are kept between 6 and 80, heights between 6 and 60. An empty text becomes the least
  // value rather than an error.
  const Case cases[] = {
      {"SpinSze", "100", "80"}, {"SpinSze", "3", "6"},  {"SpinSze", "", "6"},
      {"SpinSze", "45", "45"},  {"SpinWys", "61", "60"}, {"SpinWys", "-4", "6"},
      {"SpinWys", "60", "60"},
  };
  for (const Case& c : cases) {
    SizeField* spin = child<SizeField>(c.field);
    // Text set by the program is limited at once, unlike digits typed by a person, which may stay
    // below the least until the field is left.
    spin->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(spin->text(), QString::fromLatin1(c.shown)) << c.field << " " << c.typed;
  }
  EXPECT_EQ(designer->model().designMaxX, 8);  // not before the field is left
  child<SizeField>("SpinSze")->setText(QStringLiteral("20"));
  // Width goes through a real focus event and height through the handler called directly, so both
  // ways to the model are covered.
  focus(child<SizeField>("SpinSze"), QEvent::FocusOut);
  EXPECT_EQ(designer->model().designMaxX, 20);
  designer->heightExited();
  // The last height typed in the table was 60, and it has waited in the field until now.
  EXPECT_EQ(designer->model().designMaxY, 60);
}

TEST_F(Designer, SizeFieldsTakeTypedNumbersBelowTheLeastUntilLeft) {
  struct Case {
    const char* field;
    const char* keys;
    const char* whileTyping;
    int model;
  };
  // If the "1" of "12" were raised to 6 at once, the next key would give 62 instead of 12.
  const Case cases[] = {
      {"SpinSze", "12", "12", 12},  // the first digit is not raised to 6 on the way
      {"SpinSze", "3", "3", 6},     // raised when the field is left
      {"SpinWys", "75", "60", 60},  // too big is capped at once
  };
  for (const Case& c : cases) {
    SizeField* spin = child<SizeField>(c.field);
    spin->setText(QString());
    spin->setText(QStringLiteral("6"));
    // Selecting the old text makes the first key replace it; otherwise the digits would be added
    // to the 6.
    spin->selectAll();
    for (const char* k = c.keys; *k; ++k) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + (*k - '0'), Qt::NoModifier, QString(QChar(*k)));
      QApplication::sendEvent(spin, &e);
    }
    EXPECT_EQ(spin->text(), QString::fromLatin1(c.whileTyping)) << c.field << " " << c.keys;
    focus(spin, QEvent::FocusOut);
    // The field's name decides which of the model's two sizes it is checked against.
    const int model = std::string(c.field) == "SpinSze" ? designer->model().designMaxX
                                                        : designer->model().designMaxY;
    EXPECT_EQ(model, c.model) << c.field << " " << c.keys;
  }
}

TEST_F(Designer, SizeFieldsRefuseOtherCharactersWithABeep) {
  SizeField* spin = child<SizeField>("SpinSze");
  spin->setText(QStringLiteral("12"));
  // Digits of other scripts are no digits of a number the field can read.
  for (const char* key : {"a", "x", ".", " ", "\u0663", "\uff15"}) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromUtf8(key));
    QApplication::sendEvent(spin, &e);
  }
  // One beep for each refused key, and none is added by the valid digit further down.
  EXPECT_EQ(dialogs.beeps, 6);
  EXPECT_EQ(spin->text(), QStringLiteral("12"));
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  QApplication::sendEvent(spin, &digit);
  EXPECT_EQ(dialogs.beeps, 6);
  spin->stepBy(1);
  // Compares value and text with each other instead of with a fixed number: a step must change
  // both together.
  EXPECT_EQ(spin->value(), spin->text().toInt());
}

TEST(SizeField, StepsStopAtTheLimitsOfANumber) {
  // The ends of a 32-bit int. Adding the step without a check would overflow, which is undefined
  // for signed numbers; the third case starts inside the range and would pass its end by 4.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"2147483647", 1, "2147483647"},
      {"-2147483648", -1, "-2147483648"},
      {"-2147483647", -5, "-2147483648"},
      {"12", 1, "13"},
  };
  for (const auto& [typed, steps, shown] : cases) {
    SizeField field(nullptr);  // on its own: no size limits of the designer
    field.setText(QString::fromLatin1(typed));
    field.stepBy(steps);
    EXPECT_EQ(field.text(), QString::fromLatin1(shown)) << typed << " " << steps;
  }
}

TEST_F(Designer, PaletteCheckMarksFollowTheChoice) {
  child<QPushButton>("Creat_lab")->click();
  TileButton* wall = palette->button(PaletteWall);
  TileButton* diam = palette->button(PaletteDiamond);
  EXPECT_EQ(wall->toolTip(), QStringLiteral("Mur - bomba go niszczy"));
  EXPECT_EQ(palette->button(PaletteLava)->toolTip(),
            QStringLiteral("Lawa -  rozrasta się i zmienia"));
  EXPECT_EQ(wall->geometry(), QRect(222, 8, 32, 34));
  EXPECT_EQ(wall->shownImage(), 0);
  // Setting the button down shows the pressed picture without a click, so the choice itself is not
  // made yet.
  wall->setDown(true);
  EXPECT_EQ(wall->shownImage(), 2);  // black check mark while pressed
  wall->setDown(false);
  wall->click();
  // The chosen button is disabled, which is how the other tests recognise the current tile.
  EXPECT_FALSE(wall->isEnabled());
  EXPECT_EQ(wall->shownImage(), 1);  // red check mark while chosen
  EXPECT_TRUE(designer->model().paletteFlags[PaletteWall]);
  diam->click();
  // Choosing a second tile releases the first, so the flags and the pictures hold one choice at a
  // time.
  EXPECT_TRUE(wall->isEnabled());
  EXPECT_EQ(wall->shownImage(), 0);
  EXPECT_EQ(diam->shownImage(), 1);
  EXPECT_FALSE(designer->model().paletteFlags[PaletteWall]);
  EXPECT_TRUE(designer->model().paletteFlags[PaletteDiamond]);
  // A new maze clears the choice but leaves the buttons as they were.
  designer->reject();
  designer->show();
  child<QPushButton>("Creat_lab")->click();
  // The flag and the button differ here on purpose: the model forgets the tile while its button
  // still looks chosen.
  EXPECT_FALSE(designer->model().paletteFlags[PaletteDiamond]);
  EXPECT_FALSE(diam->isEnabled());
  // The quit button resets the palette.
  child<QToolButton>("SpButt_quit")->click();
  EXPECT_TRUE(diam->isEnabled());
}

TEST_F(Designer, QuotaFieldReadsCountsAndWarns) {
  child<QPushButton>("Creat_lab")->click();
  QuotaField* field = palette->quotaField();
  EXPECT_EQ(field->text(), QStringLiteral("0"));
  EXPECT_EQ(field->geometry(), QRect(128, 48, 41, 21));
  EXPECT_EQ(field->colour(), QColor(Qt::yellow));
  EXPECT_EQ(field->focusPolicy(), Qt::ClickFocus);
  // A field showing 0 counts the diamonds when it is entered, and the new maze has none, so 0
  // remains.
  focus(field, QEvent::FocusIn);
  EXPECT_EQ(field->colour(), field->focusColour());
  EXPECT_EQ(field->text(), QStringLiteral("0"));  // no diamonds yet
  focus(field, QEvent::FocusOut);
  EXPECT_EQ(field->colour(), QColor(Qt::yellow));

  palette->button(PaletteDiamond)->click();
  for (int x = 2; x <= 4; ++x) clickCell(x, 3);
  // Unreadable text is reported when the field is entered and then handled as 0, so the three
  // diamonds just placed are counted into it.
  field->setText(QStringLiteral("abc"));
  focus(field, QEvent::FocusIn);
  EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Error at position: 1")});
  EXPECT_EQ(field->text(), QStringLiteral("3"));
  EXPECT_EQ(designer->model().diamondQuota, 3);

  // Leaving has the same report but no count: the empty text ends as 0, in the field and in the
  // model.
  field->setText(QString());
  focus(field, QEvent::FocusOut);
  EXPECT_EQ(dialogs.errors.last(), QStringLiteral("Error at position: 1"));
  EXPECT_EQ(field->text(), QStringLiteral("0"));
  EXPECT_EQ(designer->model().diamondQuota, 0);

  // Entering counts 3 again, and the typed text then replaces that.
  focus(field, QEvent::FocusIn);
  field->setText(QStringLiteral("-5"));
  focus(field, QEvent::FocusOut);
  // A negative quota is taken over as typed. It is the maze check that complains of such a value,
  // not the field.
  EXPECT_EQ(designer->model().diamondQuota, -5);
  // Still the two reports from above: "-5" is a readable number.
  EXPECT_EQ(dialogs.errors.size(), 2);
}

TEST_F(Designer, LeavingWithUnsavedChangesAsks) {
  // A maze that was never changed closes at once.
  child<QPushButton>("Creat_lab")->click();
  child<QToolButton>("SpButt_quit")->click();
  EXPECT_FALSE(designer->isVisible());
  EXPECT_TRUE(dialogs.questions.isEmpty());

  designer->show();
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteStone)->click();
  // One changed cell is enough to make the design unsaved.
  clickCell(2, 2);
  dialogs.answer = false;  // "Nie": stay
  child<QToolButton>("SpButt_quit")->click();
  EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Porzucić niezapisane zmiany?")});
  EXPECT_TRUE(designer->isVisible());
  EXPECT_TRUE(child<QWidget>("Save_lab")->isVisible());
  // The answer "Nie" leaves the palette alone too, so work continues with the same tile.
  EXPECT_FALSE(palette->button(PaletteStone)->isEnabled());
  designer->close();  // the window's own close control asks as well
  // The list keeps growing through the test, so each count includes the earlier questions.
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_TRUE(designer->isVisible());

  dialogs.answer = true;  // "Tak": leave
  designer->close();
  EXPECT_EQ(dialogs.questions.size(), 3);
  EXPECT_FALSE(designer->isVisible());
  // Back at the idle size although the window is hidden, ready for the next showing.
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
  // The close control keeps "Zapisz dzieło" beside the idle toolbar and the palette's choice.
  designer->show();
  EXPECT_TRUE(child<QWidget>("Save_lab")->isVisible());
  EXPECT_TRUE(child<QWidget>("Creat_lab")->isVisible());
  EXPECT_FALSE(palette->button(PaletteStone)->isEnabled());
  child<QToolButton>("SpButt_quit")->click();  // given up once: no second question
  EXPECT_EQ(dialogs.questions.size(), 3);
  EXPECT_FALSE(designer->isVisible());
}

// The pointer on the picture, as Qt delivers it.
void pointer(QWidget* image, QEvent::Type type, QPointF at, Qt::MouseButton button,
             Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  // `button` is the one whose change caused the event, so a move passes NoButton there; `held`
  // lists those that are down after the event.
  QMouseEvent e(type, at, image->mapToGlobal(at), button, held, mods);
  QApplication::sendEvent(image, &e);
}

void key(QWidget* window, int k, Qt::KeyboardModifiers mods) {
  // The event carries no text, so the handler has to go by key code and modifiers.
  QKeyEvent e(QEvent::KeyPress, k, mods);
  QApplication::sendEvent(window, &e);
}

// Gives a row in the characters of a maze file, so a test can compare it with a drawn line.
// designMaxX is an index, hence the <=.
std::string row(const DesignModel& m, int y) {
  std::string text;
  for (int x = 0; x <= m.designMaxX; ++x) text += charForCode(m.designGrid.at(x, y));
  return text;
}

TEST_F(Designer, DraggingPaintsAStraightLineAndUndoesAsOneStep) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteWall)->click();
  pointer(image(), QEvent::MouseButtonPress, {32 + 16, 2 * 32 + 16}, Qt::LeftButton,
          Qt::LeftButton);
  // One fast move across five cells, then on beyond the picture's right edge.
  pointer(image(), QEvent::MouseMove, {6 * 32 + 16, 2 * 32 + 16}, Qt::NoButton, Qt::LeftButton);
  // x = 384 would be cell 12, while the maze ends at cell 8. The line is still drawn up to the
  // edge, and that includes the frame's cell.
  pointer(image(), QEvent::MouseMove, {12 * 32, 2 * 32 + 16}, Qt::NoButton, Qt::LeftButton);
  pointer(image(), QEvent::MouseButtonRelease, {12 * 32, 2 * 32 + 16}, Qt::LeftButton,
          Qt::NoButton);
  const DesignModel& m = designer->model();
  EXPECT_EQ(row(m, 2), "=########");
  EXPECT_EQ(m.designGrid.at(9, 2), 0);  // nothing beyond the maze
  // Press, two moves and release share one step, although eight cells changed.
  ASSERT_EQ(designer->undoStack()->count(), 1);

  key(designer.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(row(m, 2), "=:::::::=");
  // Undo returned to the state that counts as saved, so the design is clean again without being
  // written.
  EXPECT_FALSE(m.hasUnsavedChanges());
  key(designer.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(row(m, 2), "=########");
  // Undone from the palette and redone with Ctrl+Shift+Z, the second way to redo, so the walls
  // have to be back at the end.
  key(palette, Qt::Key_Z, Qt::ControlModifier);  // from the palette as well
  key(designer.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(row(m, 2), "=########");
}

TEST_F(Designer, EachClickStrokeQuotaAndNewMazeIsOneUndoStep) {
  child<QPushButton>("Creat_lab")->click();
  const DesignModel& m = designer->model();
  // The whole design as text, with its size and quota, makes a snapshot to compare the undone
  // state with.
  const std::string start = formatMaze(m.content());
  palette->button(PaletteStone)->click();
  clickCell(2, 2);
  clickCell(3, 2);
  // A Shift stroke over three cells, ended by a move without Shift.
  for (int x = 2; x <= 4; ++x)
    pointer(image(), QEvent::MouseMove, {x * 32 + 5.0, 4 * 32 + 5.0}, Qt::NoButton,
            Qt::NoButton, Qt::ShiftModifier);
  // Still in cell (4, 4), but without Shift: this ends the stroke, so that its three cells close
  // as one step before the quota adds its own.
  pointer(image(), QEvent::MouseMove, {4 * 32 + 9.0, 4 * 32 + 5.0}, Qt::NoButton, Qt::NoButton);
  focus(palette->quotaField(), QEvent::FocusIn);
  palette->quotaField()->setText(QStringLiteral("7"));
  focus(palette->quotaField(), QEvent::FocusOut);
  const std::string edited = formatMaze(m.content());
  // Two clicks, one stroke and one quota change.
  EXPECT_EQ(designer->undoStack()->count(), 4);

  // "Nowy" after leaving: another size, undone back to the edited design and its window.
  dialogs.answer = true;
  child<QToolButton>("SpButt_quit")->click();
  designer->show();
  child<SizeField>("SpinSze")->setText(QStringLiteral("12"));
  designer->widthExited();
  child<QPushButton>("Creat_lab")->click();
  // 13 * 32 = 416 is still below the least width of 640, so the window looks the same for a wider
  // maze.
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 371));
  EXPECT_EQ(m.designMaxX, 12);
  child<QToolButton>("undoButton")->click();
  // The first undo crosses the new maze and must bring back the size, the cells and the quota of
  // the earlier design.
  EXPECT_EQ(formatMaze(m.content()), edited);
  EXPECT_EQ(designer->designPicture().size(), QSize(288, 224));
  EXPECT_EQ(quotaText(), QStringLiteral("7"));
  child<QToolButton>("undoButton")->click();  // the quota
  EXPECT_EQ(quotaText(), QStringLiteral("0"));
  // What remains are the stroke and the two clicks.
  for (int i = 0; i < 3; ++i) child<QToolButton>("undoButton")->click();
  EXPECT_EQ(formatMaze(m.content()), start);
  EXPECT_FALSE(child<QToolButton>("undoButton")->isEnabled());
  // Four edits and the new maze: five steps lead to the end of the history.
  for (int i = 0; i < 5; ++i) child<QToolButton>("redoButton")->click();
  EXPECT_EQ(m.designMaxX, 12);
  EXPECT_FALSE(child<QToolButton>("redoButton")->isEnabled());
}

TEST_F(Designer, UndoBackToTheSavedDesignLeavesWithoutAsking) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteStone)->click();
  clickCell(2, 2);
  // The stone is gone again, so there is nothing to lose and the quit button must not ask.
  key(designer.get(), Qt::Key_Z, Qt::ControlModifier);
  child<QToolButton>("SpButt_quit")->click();
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_FALSE(designer->isVisible());
}

TEST_F(Designer, RightClickPicksTheTileUnderThePointer) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteStone)->click();
  clickCell(3, 3);
  // Another tile is chosen first, so that the right click has something to change.
  palette->button(PaletteWall)->click();
  pointer(image(), QEvent::MouseButtonPress, {3 * 32 + 16, 3 * 32 + 16}, Qt::RightButton,
          Qt::RightButton);
  pointer(image(), QEvent::MouseButtonRelease, {3 * 32 + 16, 3 * 32 + 16}, Qt::RightButton,
          Qt::NoButton);
  EXPECT_FALSE(palette->button(PaletteStone)->isEnabled());  // chosen: its check mark shows
  // The tile chosen before is released by the pick, as it would be by a click in the palette.
  EXPECT_TRUE(palette->button(PaletteWall)->isEnabled());
  EXPECT_TRUE(designer->model().paletteFlags[PaletteStone]);
  EXPECT_EQ(designer->model().designGrid.at(3, 3), tile::Stone);  // nothing placed
  // The frame's Border wall is no palette tile: the choice stays.
  pointer(image(), QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  EXPECT_TRUE(designer->model().paletteFlags[PaletteStone]);
  // Drawing with the left button now uses the picked tile, so the pick reached the model as well
  // as the buttons.
  clickCell(5, 5);
  EXPECT_EQ(designer->model().designGrid.at(5, 5), tile::Stone);
}

TEST_F(Designer, SavingAMazeWithoutAPlayerAsksFirst) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteExit)->click();
  // Cell (1, 1) is where a new maze has its player. The door at (7, 5) stays where it was.
  clickCell(1, 1);  // the door onto the player: no player left
  const QString path = app.names.mazeFolder + QStringLiteral("noplayer.maz");
  dialogs.saveNames.push_back(path);
  dialogs.answer = false;  // "Nie"
  key(designer.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("Nie ma Plimka")))
      << dialogs.questions[0].toStdString();
  EXPECT_TRUE(dialogs.questions[0].endsWith(QStringLiteral("Zapisać mimo to?")));
  // The question comes before the save dialog, so the queued name is still there for the second
  // attempt.
  EXPECT_EQ(dialogs.saveNames.size(), 1u);  // the save dialog never opened
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(QFile::exists(app.names.lastSavePath));
  EXPECT_TRUE(designer->isVisible());
  // A refused save must not mark the design as saved.
  EXPECT_TRUE(designer->model().hasUnsavedChanges());

  dialogs.answer = true;  // "Tak"
  key(designer.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(designer->isVisible());  // Ctrl+S saves and stays
}

TEST_F(Designer, ThePaletteComesBackAndStaysBesideThePicture) {
  child<QPushButton>("Creat_lab")->click();
  // Checked first for the place a new maze gives it, before the palette is closed and brought
  // back.
  EXPECT_FALSE(palette->frameGeometry().intersects(designer->frameGeometry()));
  palette->close();
  // Activation is called by hand, since the offscreen platform need not send it.
  designer->onActivated();  // back to the designer
  EXPECT_TRUE(palette->isVisible());
  palette->close();
  child<QPushButton>("paletteButton")->click();
  EXPECT_TRUE(palette->isVisible());
  // Reopened from its button, the palette must again lie wholly on the screen set by the fixture.
  EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(palette->frameGeometry()));
  // Not while the idle toolbar shows.
  child<QToolButton>("SpButt_quit")->click();
  palette->close();
  designer->show();
  // The same call as above, but with no maze being edited: the palette stays closed.
  designer->onActivated();
  EXPECT_FALSE(palette->isVisible());
  EXPECT_FALSE(child<QWidget>("undoButton")->isVisible());
}

TEST_F(Designer, TheCheckAndTheCommandLineToolSayTheSame) {
  using Kind = MazeProblemKind;
  // Each case lists the kinds in the order the check reports them, because whole lists are
  // compared below.
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int quota;
    std::vector<Kind> kinds;
  };
  // In the fourth case one diamond stands against a quota of 5; in the last, the character 0 is a
  // code that the check does not know.
  const Case cases[] = {
      {"sound", {"======", "=P*:E=", "======"}, 1, {}},
      {"no player, no door", {"======", "=:*::=", "======"}, 1,
       {Kind::NoPlayer, Kind::NoExitDoor}},
      {"two players and a quota 0", {"======", "=PP:E=", "======"}, 0,
       {Kind::SeveralPlayers, Kind::QuotaZero}},
      {"two doors, too many diamonds", {"======", "=P*EE=", "======"}, 5,
       {Kind::SeveralExitDoors, Kind::QuotaOutOfReach}},
      {"a quota the game cuts", {"======", "=PL:E=", "======"}, -2, {Kind::QuotaOutOfRange}},
      {"a code no file holds", {"======", "=P*0E=", "======"}, 1, {Kind::UnknownCode}},
  };
  for (const Case& c : cases) {
    const QString path = app.names.mazeFolder + QStringLiteral("check.maz");
    spit(path, mazText(c.rows, c.quota));
    std::ostringstream out, err;
    // The tool ends with 0 for a maze without problems and with 3 when it has warnings.
    ASSERT_EQ(runCli({"check", path.toStdString()}, out, err), c.kinds.empty() ? 0 : 3)
        << err.str();
    std::vector<std::string> cliLines;
    std::istringstream lines(out.str());
    // "warning: " is 9 characters long, so substr(9) leaves the bare sentence to compare.
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("warning: ", 0) == 0) cliLines.push_back(line.substr(9));

    dialogs.openNames.push_back(path);
    // Returns to the idle toolbar, where the button that opens a file belongs.
    designer->reject();
    designer->show();
    child<QPushButton>("Load_lab")->click();
    // Drops anything said while opening, so that the list holds the answer of the check alone.
    dialogs.errors.clear();
    child<QPushButton>("checkButton")->click();
    ASSERT_EQ(dialogs.errors.size(), 1) << c.name;
    QStringList designerLines;
    // A problem's line begins with a bullet and a space, two characters, which mid(2) removes.
    // Other lines of the box are passed over.
    for (const QString& line : dialogs.errors[0].split(QLatin1Char('\n')))
      if (line.startsWith(QStringLiteral("\u2022 "))) designerLines << line.mid(2);

    const DesignModel& m = designer->model();
    std::vector<Kind> kinds;
    std::vector<std::string> english;
    QStringList polish;
    // The check is run directly on the design's cells as the reference: the tool must give its
    // English sentences and the designer its Polish ones, in the same order.
    for (const MazeProblem& p : checkMaze(m.designGrid, m.designMaxX, m.designMaxY,
                                          m.diamondQuota)) {
      kinds.push_back(p.kind);
      english.push_back(p.english);
      polish << QString::fromStdString(p.polish);
    }
    EXPECT_EQ(kinds, c.kinds) << c.name;
    EXPECT_EQ(cliLines, english) << c.name;
    EXPECT_EQ(designerLines, polish) << c.name;
    // With nothing found the box still appears and says so, which explains why one entry is
    // expected in every case.
    if (c.kinds.empty()) {
      EXPECT_EQ(dialogs.errors[0], QStringLiteral("Nie widzę usterek.")) << c.name;
    }
  }
}

// A new design: the player one step from the diamond, the door one step further, and a quota
// of 1 that opens it. Three steps of the designer's history.
void paintShortWin(PebbrixProgram& p) {
  // Calls the designer's handlers without mouse events. In a new maze the player is at (1, 1), so
  // the diamond goes to (2, 1) and the door to (3, 1).
  DesignerWindow& designer = *p.designerWindow;
  designer.createMaze();
  p.tilePalette->chooseTile(PaletteExit);
  designer.pointerPressed(Qt::LeftButton, false, 3 * 32 + 4, 32 + 4);
  designer.pictureClicked();
  p.tilePalette->chooseTile(PaletteDiamond);
  designer.pointerPressed(Qt::LeftButton, false, 2 * 32 + 4, 32 + 4);
  designer.pictureClicked();
  // The typed quota reaches the model through quotaExited; setting the text is not enough.
  p.tilePalette->quotaField()->setText(QStringLiteral("1"));
  p.tilePalette->quotaExited();
}

// Presses → on the board while a game runs, as a player holding the key would.
struct RightKeyHeld {
  QTimer timer;
  // Can be set up before the game: until one runs, the timer does nothing. The program is captured
  // by reference and must outlive this object, whose destruction stops the keys.
  explicit RightKeyHeld(PebbrixProgram& p) {
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&p] {
      if (!p.boardWindow->gameRunning()) return;
      QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
      QApplication::sendEvent(p.boardWindow, &right);
    });
    timer.start();
  }
};

TEST(DesignerPlay, GrajPlaysTheUnsavedDesignAndComesBackToIt) {
  ProgramFolder folder;
  folder.create();
  PebbrixProgram& p = *folder.program;
  DesignerWindow& designer = *p.designerWindow;
  // An earlier maze is recorded as the last file, so that playing the design has something it
  // could wrongly replace.
  const QString last = folder.writeMaze(QStringLiteral("earlier.maz"), {"P*E"}, 1);
  std::string error;
  ASSERT_TRUE(writeLastFileRecord(p.app.names.lastSavePath.toStdString(), last.toStdString(),
                                  error));
  // The record's bytes are kept to compare them after the game.
  const QByteArray record = slurp(p.app.names.lastSavePath);
  designer.show();
  QApplication::processEvents();
  paintShortWin(p);
  const std::string design = formatMaze(designer.model().content());
  const int steps = designer.undoStack()->count();
  // The step count is needed later to show that playing added nothing to the history.
  ASSERT_EQ(steps, 3);

  p.testWindow->setSlowdown(1);
  p.testWindow->lowerSlowdown();  // the fastest setting
  playSettings::setWon(last);  // the earlier maze was won: its mark must not show either
  // The three starting values are the wrong answers, so the checks fail if the timer never meets a
  // running game.
  bool shownDuringGame = false;
  QString nameDuringGame;
  bool wonMarkDuringGame = true;
  QTimer keys;
  keys.setInterval(1);
  // Watches and plays at once: while the game runs, it notes what the test window shows and sends
  // the key that walks to the right.
  QObject::connect(&keys, &QTimer::timeout, [&] {
    if (!p.boardWindow->gameRunning()) return;
    shownDuringGame = p.testWindow->isVisible() && p.boardWindow->isVisible();
    nameDuringGame = p.testWindow->lastMazeLabel->text();
    wonMarkDuringGame = p.testWindow->wonMark->isVisible();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(p.boardWindow, &right);
  });
  keys.start();
  designer.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
  // Turns the event loop until the game is over; the button's click does not wait for it.
  ASSERT_TRUE(waitForGameEnd(*p.boardWindow));
  keys.stop();

  EXPECT_TRUE(shownDuringGame);
  // The test window names the design, never the maze played before it.
  EXPECT_EQ(nameDuringGame, QStringLiteral("nowy projekt"));
  EXPECT_FALSE(wonMarkDuringGame);
  // Both messages are needed: the first says that the design was won, the second that the game
  // closed normally.
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
  // Back in the designer with the design, its history and the record as they were.
  EXPECT_FALSE(p.testWindow->isVisible());
  EXPECT_TRUE(designer.isVisible());
  EXPECT_TRUE(p.tilePalette->isVisible());
  EXPECT_EQ(formatMaze(designer.model().content()), design);
  EXPECT_EQ(designer.undoStack()->count(), steps);
  // The index equals the count, so no step was undone behind the user's back.
  EXPECT_EQ(designer.undoStack()->index(), steps);
  // Playing is no save: the design must still ask before it is abandoned.
  EXPECT_TRUE(designer.model().hasUnsavedChanges());
  EXPECT_EQ(slurp(p.app.names.lastSavePath), record);
  EXPECT_EQ(p.app.names.lastFileName, last);
}

TEST(DesignerPlay, TheLastGameOfTheDesignIsSavedAndWatchedOnTheMazeAsPlayed) {
  ProgramFolder folder;
  folder.create();
  PebbrixProgram& p = *folder.program;
  DesignerWindow& designer = *p.designerWindow;
  designer.show();
  QApplication::processEvents();
  paintShortWin(p);
  auto* saveGameButton = designer.findChild<QToolButton*>(QStringLiteral("saveGameButton"));
  auto* watchGameButton = designer.findChild<QToolButton*>(QStringLiteral("watchGameButton"));
  ASSERT_TRUE(saveGameButton && watchGameButton);
  // isHidden() asks whether the button itself was hidden, so the result does not depend on whether
  // its window is showing.
  EXPECT_TRUE(saveGameButton->isHidden()) << "no game of the design yet";
  EXPECT_TRUE(watchGameButton->isHidden());
  // Kept to prove later that the edited design differs from the one played.
  const std::string played = formatMaze(designer.model().content());
  p.testWindow->setSlowdown(1);
  p.testWindow->lowerSlowdown();
  {
    // Keys are sent within this block only. The game watched further down runs without them, so
    // its win has to come from the recorded moves.
    RightKeyHeld keys(p);
    designer.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
    ASSERT_TRUE(waitForGameEnd(*p.boardWindow));
  }
  // value(0) gives an empty string for an empty list, so a missing message fails the check instead
  // of crashing.
  ASSERT_EQ(folder.dialogs.messages.value(0), QStringLiteral("Gratulacje !"));
  ASSERT_FALSE(saveGameButton->isHidden());
  ASSERT_FALSE(watchGameButton->isHidden());

  // Saved: a new design suggests the home folder; the file is the game's recording.
  const QString replayPath = folder.path() + QStringLiteral("/graj.in");
  folder.dialogs.saveNames = {replayPath};
  saveGameButton->click();
  EXPECT_EQ(folder.dialogs.lastSaveFolder, QDir::homePath() + QStringLiteral("/przebieg.in"));
  EXPECT_EQ(folder.dialogs.lastSaveFilter, QStringLiteral("Przebieg (*.in)"));
  Replay saved;
  std::string error;
  // The file is read back and compared as formatted text with the game kept in memory.
  ASSERT_TRUE(readReplayFile(replayPath.toStdString(), saved, error)) << error;
  EXPECT_EQ(formatReplay(saved), formatReplay(p.app.game.lastGame()));

  // The design changes afterwards (the diamond becomes a wall): watching the game plays it on
  // the maze as it was played, and it is won again; the design stays as edited.
  p.tilePalette->chooseTile(PaletteWall);
  // The wall replaces the design's one diamond, at (2, 1). With a quota of 1 that version cannot
  // be won, so a win below shows that the maze as played was used.
  designer.pointerPressed(Qt::LeftButton, false, 2 * 32 + 4, 32 + 4);
  designer.pictureClicked();
  const std::string edited = formatMaze(designer.model().content());
  ASSERT_NE(edited, played);
  // Cleared so that the messages of the first game cannot pass for those of the second.
  folder.dialogs.messages.clear();
  watchGameButton->click();
  ASSERT_TRUE(waitForGameEnd(*p.boardWindow, 20));
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
  // Watching must not put the played maze back into the designer.
  EXPECT_EQ(formatMaze(designer.model().content()), edited);
  EXPECT_FALSE(watchGameButton->isHidden()) << "the game can be watched once more";

  // Another design has no game yet.
  designer.newDesignWhileEditing();
  EXPECT_TRUE(saveGameButton->isHidden());
  EXPECT_FALSE(designer.hasDesignGame());
}

// A replay saved beside the design's file is a game of that very file. A game of unsaved
// changes asks to save the design first ("Nie", the default, writes nothing at all); a game of a
// state the file never held is refused with the reason.
TEST(DesignerPlay, AReplayBesideTheDesignsFileIsAGameOfThatFile) {
  // Builds its own program instead of calling folder.create(), to use dialogs that record the
  // losing-work questions. Folder and dialogs are declared first, so they outlive the program.
  ProgramFolder folder;
  DesignerDialogs dialogs;
  PebbrixProgram p(folder.path(), dialogs);
  DesignerWindow& designer = *p.designerWindow;
  const QString maze =
      folder.writeMaze(QStringLiteral("short.maz"), {"======", "=P*:E=", "=::::=", "======"}, 1);
  const QString replay = folder.path() + QStringLiteral("/Maze/short.in");
  // The file's bytes before any change: a refused save has to leave exactly these.
  const QByteArray onDisk = slurp(maze);
  designer.show();
  QApplication::processEvents();
  designer.openMazeFile(maze);
  // Chooses a tile and clicks one cell, through the designer's handlers.
  auto paint = [&](PaletteButton tile, int x, int y) {
    p.tilePalette->chooseTile(tile);
    designer.pointerPressed(Qt::LeftButton, false, x * 32 + 4, y * 32 + 4);
    designer.pictureClicked();
  };
  // The file has grass at (3, 1), between its diamond and the door; the added one separates the
  // design from the file without blocking the way.
  paint(PaletteDiamond, 3, 1);  // not saved: the game is played on it
  const std::string played = formatMaze(designer.model().content());
  p.testWindow->setSlowdown(1);
  p.testWindow->lowerSlowdown();
  {
    RightKeyHeld keys(p);
    designer.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
    ASSERT_TRUE(waitForGameEnd(*p.boardWindow));
  }
  // These dialogs keep messages in `errors`, so that is where the win is found.
  ASSERT_EQ(dialogs.errors.value(0), QStringLiteral("Gratulacje !"));
  auto* saveGameButton = designer.findChild<QToolButton*>(QStringLiteral("saveGameButton"));
  ASSERT_TRUE(saveGameButton && !saveGameButton->isHidden());

  dialogs.answer = false;  // "Nie", as Enter answers
  dialogs.saveNames = {replay};
  saveGameButton->click();
  ASSERT_EQ(dialogs.losingWork.size(), 1);
  EXPECT_TRUE(dialogs.losingWork[0].contains(QStringLiteral("Zapisać najpierw projekt")))
      << dialogs.losingWork[0].toStdString();
  EXPECT_EQ(dialogs.saveNames.size(), 1u) << "the save dialog never opened";
  EXPECT_FALSE(QFile::exists(replay));
  EXPECT_EQ(slurp(maze), onDisk);

  // Edited further, the design is neither the file's maze nor the game's.
  paint(PaletteWall, 2, 2);
  dialogs.errors.clear();
  saveGameButton->click();
  EXPECT_EQ(dialogs.losingWork.size(), 1) << "nothing to ask: saving would not help";
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("nie pasowałby")))
      << dialogs.errors[0].toStdString();
  EXPECT_FALSE(QFile::exists(replay));
  EXPECT_EQ(slurp(maze), onDisk);

  // Back to the game's maze, and "Tak": the design is saved first, then the replay beside it,
  // which wins on the file.
  designer.undo();
  dialogs.answer = true;
  saveGameButton->click();
  EXPECT_EQ(dialogs.losingWork.size(), 2);
  EXPECT_EQ(slurp(maze).toStdString(), played);
  // The suggested name is the design's own with the ending ".in", in the same folder.
  EXPECT_EQ(dialogs.saveFolder, replay);
  ASSERT_TRUE(QFile::exists(replay));
  std::ostringstream out, err;
  // The command line tool plays the two files on their own, which proves that the saved pair
  // belongs together.
  runCli({"run", maze.toStdString(), "--input", replay.toStdString()}, out, err);
  EXPECT_NE(out.str().find("message Gratulacje !"), std::string::npos) << out.str() << err.str();

  // Edits after the game leave it the file's game until they are saved: no question.
  paint(PaletteWall, 2, 2);
  // The earlier replay is removed so that its existence at the end can only come from the new
  // save.
  ASSERT_TRUE(QFile::remove(replay));
  dialogs.saveNames = {replay};
  saveGameButton->click();
  // Still two questions: the file holds the played maze, so the unsaved wall does not matter.
  EXPECT_EQ(dialogs.losingWork.size(), 2);
  EXPECT_TRUE(QFile::exists(replay));
}

TEST_F(Designer, ActivationShowsOrHidesTheLastFile) {
  EXPECT_FALSE(child<QWidget>("Load_last")->isVisible());  // no record yet
  EXPECT_FALSE(child<QWidget>("Label_last_opened")->isVisible());
  const QString path = app.names.mazeFolder + QStringLiteral("last.maz");
  spit(path, mazText({"=====", "=P:E=", "====="}, 0));
  // Writes the record in the form that saving gives it, the path and a line end.
  spit(app.names.lastSavePath, path.toStdString() + "\r\n");
  designer->reject();
  designer->show();  // closing showed the idle toolbar; activation reads the record
  EXPECT_TRUE(child<QWidget>("Load_last")->isVisible());
  EXPECT_EQ(child<QLabel>("Label_last_opened")->text(), path);
  child<QPushButton>("Load_last")->click();
  // Five columns and three rows, so the last indices are 4 and 2.
  EXPECT_EQ(designer->model().designMaxX, 4);
  EXPECT_EQ(designer->model().designMaxY, 2);
  EXPECT_EQ(slurp(app.names.lastSavePath), (path + "\r\n").toUtf8());  // opening leaves it
}

TEST(AlignEdit, EnterMovesTheFocusOnlyWhenAskedTo) {
  QWidget owner;
  auto* edit = new QuotaField(&owner);
  auto* next = new QLineEdit(&owner);
  // The fields are placed apart within one owner; the second is created later and so follows in
  // the tab order.
  edit->move(0, 0);
  next->move(0, 30);
  owner.show();
  EXPECT_EQ(edit->textPlacement(), QuotaField::PlaceLeft);
  edit->setTextPlacement(QuotaField::PlaceRight);
  // The mask removes the vertical part of the alignment, which is not of interest here.
  EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  int entered = 0, exited = 0;
  QObject::connect(edit, &QuotaField::entered, [&] { ++entered; });
  QObject::connect(edit, &QuotaField::exited, [&] { ++exited; });
  edit->setFocusColour(Qt::green);
  edit->setColour(Qt::yellow);
  // Focus events are sent by hand for the colours and signals, which therefore work without an
  // active window.
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &in);
  EXPECT_EQ(edit->colour(), QColor(Qt::green));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
  EXPECT_EQ(edit->colour(), QColor(Qt::yellow));
  // One signal for each event, so a handler that ran twice would show.
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(exited, 1);

  // Moving the focus needs the real thing, so here the window is activated and the field focused
  // through Qt.
  owner.activateWindow();
  edit->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(edit, &enter);
  QApplication::processEvents();
  if (QApplication::focusWidget() == edit) {  // a platform that gives focus at all
    // From here on Enter should act as Tab, which takes the focus to the field created after this
    // one.
    edit->setEnterActsAsTab(true);
    QApplication::sendEvent(edit, &enter);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
}

TEST_F(Designer, CtrlSSavesAndStaysAndTheTitleFollows) {
  child<QPushButton>("Creat_lab")->click();
  EXPECT_EQ(designer->windowTitle(), QStringLiteral("Pebbrix : Projekt labiryntu \u2013 nowy projekt"));
  palette->button(PaletteDiamond)->click();
  clickCell(2, 2);
  // The star at the end of the title marks unsaved changes.
  EXPECT_TRUE(designer->windowTitle().endsWith(QStringLiteral("nowy projekt *")))
      << designer->windowTitle().toStdString() << " " << row(designer->model(), 2);
  focus(palette->quotaField(), QEvent::FocusIn);  // counts the diamond: 1
  // With the diamond counted, the maze has a player, a door and a quota that can be met, so the
  // save asks nothing.
  focus(palette->quotaField(), QEvent::FocusOut);

  // The first save of a new design asks for a name, starting in the user's folder.
  const QString path = app.names.mazeFolder + QStringLiteral("mine.maz");
  dialogs.saveNames.push_back(path);
  key(designer.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join("\n").toStdString();
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  // A design without a file starts in the user's folder, not in the folder of supplied mazes.
  EXPECT_EQ(dialogs.saveFolder, app.names.saveFolder());
  EXPECT_EQ(slurp(path).toStdString(), formatMaze(designer->model().content()));
  EXPECT_EQ(slurp(app.names.lastSavePath), (path + QStringLiteral("\r\n")).toUtf8());
  EXPECT_TRUE(designer->isVisible());
  // Ctrl+S stays in the editor, while the button "Zapisz dzieło" closes it after saving.
  EXPECT_TRUE(child<QWidget>("Save_lab")->isVisible());
  EXPECT_FALSE(child<QWidget>("Load_last")->isVisible());  // the editing tools' place
  EXPECT_EQ(designer->windowTitle(), QStringLiteral("Pebbrix : Projekt labiryntu \u2013 mine.maz"));
  EXPECT_FALSE(designer->model().hasUnsavedChanges());

  // Later saves go to the same file without a dialog.
  clickCell(3, 2);
  EXPECT_TRUE(designer->windowTitle().endsWith(QStringLiteral("mine.maz *")));
  // No name is queued. A dialog would be answered with a cancel and the file would stay old, so
  // the comparison below also proves that none was needed.
  key(designer.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.saveNames.empty());
  EXPECT_EQ(slurp(path).toStdString(), formatMaze(designer->model().content()));
  EXPECT_EQ(designer->windowTitle(), QStringLiteral("Pebbrix : Projekt labiryntu \u2013 mine.maz"));

  // "Zapisz jako…" (Ctrl+Shift+S) takes a new name, which the next Ctrl+S keeps.
  const QString other = app.names.mazeFolder + QStringLiteral("other.maz");
  dialogs.saveNames.push_back(other);
  key(designer.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_TRUE(designer->windowTitle().endsWith(QStringLiteral("other.maz")));
  // An edit made after the rename reaches just the new file, which is why the two files must
  // differ.
  clickCell(4, 2);
  key(designer.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(slurp(other).toStdString(), formatMaze(designer->model().content()));
  EXPECT_NE(slurp(path), slurp(other));
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(Designer, AnOpenedMazeSavesToItsOwnFileAndUndoKnowsWhichFile) {
  const QString path = app.names.mazeFolder + QStringLiteral("opened.maz");
  // The stone is to replace the grass at (2, 1), so the saved text can be written out in full.
  spit(path, mazText({"======", "=P:*E=", "======"}, 1));
  dialogs.openNames.push_back(path);
  child<QPushButton>("Load_lab")->click();
  EXPECT_TRUE(designer->windowTitle().endsWith(QStringLiteral("opened.maz")));
  palette->button(PaletteStone)->click();
  clickCell(2, 1);
  // No save name is queued either: the design already knows the file it came from.
  key(designer.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(slurp(path).toStdString(), mazText({"======", "=PO*E=", "======"}, 1));
  // A new design has no file; undoing it brings the opened one back with its name.
  child<QPushButton>("stripNewButton")->click();
  EXPECT_TRUE(designer->designFileName().isEmpty());
  // The file name is part of what undo restores; without it the next save could go to the wrong
  // file.
  key(designer.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(designer->designFileName(), path);
  // The design had been saved before the new one was started, so there was nothing to ask.
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST(DesignerDialogs, EnterAtAQuestionThatLosesWorkAnswersNie) {
  struct Case {
    bool losesWork;
    int key;
    bool yes;
  };
  // Escape means no for a question that loses work, and Enter does too; that keeps a hasty key
  // from destroying a design.
  const Case cases[] = {
      {true, Qt::Key_Return, false},  // "Porzucić niezapisane zmiany?": Enter keeps the work
      {true, Qt::Key_Escape, false},
      {false, Qt::Key_Return, true},  // an ordinary question keeps "Tak" as its default
  };
  for (const Case& c : cases) {
    // Queued before the question is asked. The question blocks in an event loop of its own, and
    // there the timer fires and finds the box.
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
      QApplication::sendEvent(box, &press);
    });
    const QString text = QStringLiteral("Porzucić niezapisane zmiany?");
    // The real dialogs are used here, since the default button is theirs to choose.
    const bool yes = c.losesWork ? systemDialogs().questionLosingWork(nullptr, text)
                                 : systemDialogs().question(nullptr, text);
    EXPECT_EQ(yes, c.yes) << c.key;
  }
}

TEST_F(Designer, NowyAndOtworzWhileEditingAskFirstAndKeepTheWorkOnNie) {
  const QString path = app.names.mazeFolder + QStringLiteral("other.maz");
  spit(path, mazText({"=====", "=P*E=", "====="}, 1));
  child<QPushButton>("Creat_lab")->click();
  for (const char* name : {"stripNewButton", "stripOpenButton", "saveAsButton", "resizeButton"})
    EXPECT_TRUE(child<QWidget>(name)->isVisible()) << name;
  palette->button(PaletteStone)->click();
  clickCell(2, 2);
  const std::string edited = formatMaze(designer->model().content());

  dialogs.answer = false;  // "Nie", as Enter answers
  // One name is queued for three refused attempts: the open button, the new button and Ctrl+N.
  dialogs.openNames.push_back(path);
  child<QPushButton>("stripOpenButton")->click();
  child<QPushButton>("stripNewButton")->click();
  key(designer.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(dialogs.losingWork.size(), 3);
  EXPECT_EQ(dialogs.losingWork[0], QStringLiteral("Porzucić niezapisane zmiany?"));
  EXPECT_EQ(dialogs.openNames.size(), 1u);  // asked before the open dialog: it never opened
  EXPECT_EQ(formatMaze(designer->model().content()), edited);
  // The design keeps its unsaved state, so a later attempt asks again.
  EXPECT_TRUE(designer->model().hasUnsavedChanges());

  dialogs.answer = true;  // "Tak"
  child<QPushButton>("stripOpenButton")->click();
  // The name queued for the refused attempt is used now: five columns, so the last index is 4.
  EXPECT_EQ(designer->model().designMaxX, 4);
  EXPECT_TRUE(designer->windowTitle().endsWith(QStringLiteral("other.maz")));
  // "Nowy" while editing takes the strip's sizes; an unchanged design goes without a question.
  child<QSpinBox>("resizeWidth")->setValue(10);
  child<QSpinBox>("resizeHeight")->setValue(7);
  child<QPushButton>("stripNewButton")->click();
  // Three refusals and one consent. The opened maze was unchanged, so the new design added no
  // question.
  EXPECT_EQ(dialogs.losingWork.size(), 4);
  EXPECT_EQ(designer->model().designMaxX, 10);
  EXPECT_EQ(designer->model().designMaxY, 7);
  // The door follows the size: 10 - 1 and 7 - 1.
  EXPECT_EQ(designer->model().designGrid.at(9, 6), tile::ExitDoor);
}

TEST_F(Designer, TheIdleDesignerShowsNothingOfTheLastMaze) {
  // The second round leaves a maze first, so that its picture, strip and status line would be
  // there if closing did not hide them.
  for (bool after : {false, true}) {  // at the first showing, and after a maze
    if (after) {
      child<QPushButton>("Creat_lab")->click();
      child<QToolButton>("SpButt_quit")->click();
      designer->show();
    }
    EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
    EXPECT_EQ(designer->windowTitle(), QStringLiteral("Pebbrix : Projekt labiryntu"));
    for (const char* name : {"ScrollBox1", "editStrip", "statusBar"})
      EXPECT_FALSE(child<QWidget>(name)->isVisible()) << name << " " << after;
  }
}

TEST_F(Designer, ResizeKeepsTheCellsRedrawsTheFrameAndUndoesInOneStep) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteStone)->click();
  clickCell(3, 3);
  const std::string before = formatMaze(designer->model().content());
  const int steps = designer->undoStack()->count();
  // The fields take last indices: 11 and 4 mean 12 by 5 cells, wider and lower than the 9 by 7
  // before.
  child<QSpinBox>("resizeWidth")->setValue(11);
  child<QSpinBox>("resizeHeight")->setValue(4);
  auto* fill = child<QComboBox>("resizeFill");
  // The entry is found by its text, so the order of the list may change.
  fill->setCurrentIndex(fill->findText(QStringLiteral("Mur")));
  child<QPushButton>("resizeButton")->click();
  const DesignModel& m = designer->model();
  EXPECT_EQ(row(m, 0), "============");
  // Columns 1 to 7 are kept. Column 8 was the old right frame and becomes a wall, columns 9 and 10
  // are new, and the frame moves to 11.
  EXPECT_EQ(row(m, 1), "=P::::::###=");
  EXPECT_EQ(row(m, 3), "=::O::::###=");  // the old frame inside, and the new cells: walls
  // Row 4 was grass inside the maze; as the new last row it becomes the frame, and the rows below
  // are cut off.
  EXPECT_EQ(row(m, 4), "============");
  EXPECT_EQ(designer->designPicture().size(), QSize(12 * 32, 5 * 32));
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 5 * 32 + 95 + 52));
  // Size, cells and frame change together as one step, so a single undo brings all of them back.
  EXPECT_EQ(designer->undoStack()->count(), steps + 1);
  key(designer.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(formatMaze(m.content()), before);
  EXPECT_EQ(designer->designPicture().size(), QSize(9 * 32, 7 * 32));
  // The size fields follow the undone design, so the next resize starts from its real size.
  EXPECT_EQ(child<QSpinBox>("resizeWidth")->value(), 8);
}

TEST_F(Designer, SelectionFillCopyAndPasteThroughTheClipboardIntoAnotherDesign) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteDiamond)->click();
  clickCell(2, 2);
  // A selection dragged with the "Zaznacz" tool, then filled by the bucket inside it.
  child<QToolButton>("selectTool")->click();
  pointer(image(), QEvent::MouseButtonPress, {2 * 32 + 3, 2 * 32 + 3}, Qt::LeftButton,
          Qt::LeftButton);
  pointer(image(), QEvent::MouseMove, {3 * 32 + 3, 3 * 32 + 3}, Qt::NoButton, Qt::LeftButton);
  pointer(image(), QEvent::MouseButtonRelease, {3 * 32 + 3, 3 * 32 + 3}, Qt::LeftButton,
          Qt::NoButton);
  // The rectangle gives the top left cell and then the size: the drag from (2, 2) to (3, 3) covers
  // both ends.
  EXPECT_EQ(designer->selection(), (CellRect{2, 2, 2, 2}));
  key(designer.get(), Qt::Key_C, Qt::ControlModifier);
  // The clipboard receives a small maze as text, with a quota of 0, and therefore reaches any
  // other designer.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), mazText({"*:", "::"}, 0));

  const int steps = designer->undoStack()->count();
  palette->button(PaletteWall)->click();
  child<QToolButton>("bucketTool")->click();
  // The bucket has two rules. Inside a selection it fills the whole of it, diamond included,
  // without looking at what the cells hold.
  clickCell(3, 3);  // inside the selection: the whole selection
  EXPECT_EQ(row(designer->model(), 2), "=:##::::=");
  EXPECT_EQ(row(designer->model(), 3), "=:##::::=");
  clickCell(5, 4);  // outside: the connected grass, round the walls
  // Outside, it spreads over connected cells of the same tile. It goes round the walls and spares
  // the player, the door and the frame.
  EXPECT_EQ(row(designer->model(), 4), "=#######=");
  EXPECT_EQ(row(designer->model(), 1), "=P######=");
  EXPECT_EQ(designer->undoStack()->count(), steps + 2);

  // Another design pastes what the first one copied: it follows the pointer until the click.
  DesignerWindow second(app);
  second.show();
  second.createMaze();
  QWidget* secondImage = second.findChild<QWidget*>(QStringLiteral("Image"));
  key(&second, Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(second.pasteFloating());
  // With a piece floating, Escape drops it rather than acting on the window.
  key(&second, Qt::Key_Escape, Qt::NoModifier);  // dropped: nothing written
  EXPECT_FALSE(second.pasteFloating());
  EXPECT_TRUE(second.isVisible());
  key(&second, Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(second.pasteFloating());
  pointer(secondImage, QEvent::MouseMove, {5 * 32 + 9, 1 * 32 + 9}, Qt::NoButton, Qt::NoButton);
  // (169, 41) lies in cell (5, 1), which becomes the top left cell of the floating piece.
  EXPECT_EQ(second.floatingCell(), QPoint(5, 1));
  EXPECT_EQ(row(second.model(), 1), "=P::::::=");  // nothing written while it floats
  pointer(secondImage, QEvent::MouseButtonPress, {6 * 32 + 9, 3 * 32 + 9}, Qt::LeftButton,
          Qt::LeftButton);
  pointer(secondImage, QEvent::MouseButtonRelease, {6 * 32 + 9, 3 * 32 + 9}, Qt::LeftButton,
          Qt::NoButton);
  EXPECT_FALSE(second.pasteFloating());
  // The click puts the top left cell at (6, 3): the diamond lands there, and the other three cells
  // bring grass onto grass.
  EXPECT_EQ(row(second.model(), 3), "=:::::*:=");
  EXPECT_EQ(row(second.model(), 4), "=:::::::=");
  // Neither the dropped piece nor the floating one counts as a step; just the click does.
  EXPECT_EQ(second.undoStack()->count(), 1);
  key(&second, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(row(second.model(), 3), "=:::::::=");
}

TEST_F(Designer, ADraggedSelectionMovesAndCutIsOneStep) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteStone)->click();
  clickCell(2, 2);
  const int steps = designer->undoStack()->count();
  // Ctrl + drag selects without the tool; a drag from inside the selection moves it.
  pointer(image(), QEvent::MouseButtonPress, {2 * 32 + 3, 2 * 32 + 3}, Qt::LeftButton,
          Qt::LeftButton, Qt::ControlModifier);
  pointer(image(), QEvent::MouseButtonRelease, {2 * 32 + 3, 2 * 32 + 3}, Qt::LeftButton,
          Qt::NoButton, Qt::ControlModifier);
  // Press and release in one cell select that single cell.
  EXPECT_EQ(designer->selection(), (CellRect{2, 2, 1, 1}));
  child<QToolButton>("selectTool")->click();
  pointer(image(), QEvent::MouseButtonPress, {2 * 32 + 3, 2 * 32 + 3}, Qt::LeftButton,
          Qt::LeftButton);
  // The drag goes from (2, 2) to (5, 3): three cells right and one down.
  pointer(image(), QEvent::MouseMove, {5 * 32 + 3, 3 * 32 + 3}, Qt::NoButton, Qt::LeftButton);
  pointer(image(), QEvent::MouseButtonRelease, {5 * 32 + 3, 3 * 32 + 3}, Qt::LeftButton,
          Qt::NoButton);
  // The cell left behind becomes empty, shown as a dot, and not the grass that was there at first.
  EXPECT_EQ(row(designer->model(), 2), "=:.:::::=");
  EXPECT_EQ(row(designer->model(), 3), "=::::O::=");
  // The selection travels with its contents, so the cut below takes the stone from its new place.
  EXPECT_EQ(designer->selection(), (CellRect{5, 3, 1, 1}));
  EXPECT_EQ(designer->undoStack()->count(), steps + 1);
  key(designer.get(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(row(designer->model(), 3), "=::::.::=");
  EXPECT_EQ(designer->undoStack()->count(), steps + 2);
  // The first undo reverses the cut, the second the move, and the stone is back in its first cell.
  key(designer.get(), Qt::Key_Z, Qt::ControlModifier);
  key(designer.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(row(designer->model(), 2), "=:O:::::=");
  EXPECT_EQ(row(designer->model(), 3), "=:::::::=");
}

TEST_F(Designer, TheStatusLineNamesTheCellUnderThePointerAtBothZooms) {
  child<QPushButton>("Creat_lab")->click();
  EXPECT_TRUE(child<QWidget>("statusLine")->isVisible());
  // The size in the status line is a count of cells, 9 by 7, not the last indices of the model.
  const QString counts = QStringLiteral("   |   Diamenty: 0   Do zebrania: 0   Rozmiar: 9 × 7");
  struct Case {
    int zoom;
    QPointF at;  // on the control
    QString text;
  };
  // The points lie on the edges of cells. At 2x a cell is 64 pixels wide: 64 * 7 + 63 = 511 still
  // belongs to column 7, and 63.5 to column 0, while 64 begins column 1.
  const Case cases[] = {
      {1, {7 * 32 + 31, 5 * 32}, QStringLiteral("Kolumna 7, wiersz 5: Wyjście") + counts},
      {1, {32, 32}, QStringLiteral("Kolumna 1, wiersz 1: Plimek") + counts},
      {2, {2 * 32 * 7 + 63, 2 * 32 * 5}, QStringLiteral("Kolumna 7, wiersz 5: Wyjście") + counts},
      {2, {63.5, 63.5}, QStringLiteral("Kolumna 0, wiersz 0: Mur graniczny") + counts},
      {2, {64, 64}, QStringLiteral("Kolumna 1, wiersz 1: Plimek") + counts},
  };
  for (const Case& c : cases) {
    designer->setZoom(c.zoom);
    // The control grows with the zoom, while the designer's picture keeps 32 pixels for a cell.
    EXPECT_EQ(image()->size(), QSize(288, 224) * c.zoom);
    pointer(image(), QEvent::MouseMove, c.at, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(designer->statusText(), c.text) << c.zoom << " " << c.at.x();
  }
  // A click at 2x lands on the cell it shows.
  palette->button(PaletteWall)->click();
  designer->setZoom(2);
  // (193, 319) divided by 64 gives cell (3, 4). Without the zoom the same point would lie in
  // column 6, outside the picture's rows.
  const QPointF at(2 * 32 * 3 + 1, 2 * 32 * 4 + 63);
  pointer(image(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  pointer(image(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(row(designer->model(), 4), "=::#::::=");
  pointer(image(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(designer->statusText(),
            QStringLiteral("Kolumna 3, wiersz 4: Mur") + counts);
}

// The palette is a tool window of the designer: above it, never above its dialogs or its help.
// It goes beside the designer, also when the maze is larger than the screen: then the designer
// leaves room for it, and it covers nothing of the designer, least of all the status line and
// the zoom at its right end.
TEST_F(Designer, ThePaletteBelongsToTheDesignerAndHidesNothingOfIt) {
  // The largest maze leaves no free room on the screen, the hardest case for placing the palette.
  child<SizeField>("SpinSze")->setText(QStringLiteral("80"));
  designer->widthExited();
  child<SizeField>("SpinWys")->setText(QStringLiteral("60"));
  designer->heightExited();
  child<QPushButton>("Creat_lab")->click();
  ASSERT_TRUE(palette->isVisible());
  EXPECT_FALSE(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(palette->windowType(), Qt::Tool);
  // A window has no handle until it is created natively, and the next line needs one.
  ASSERT_NE(palette->windowHandle(), nullptr);
  // The transient parent keeps the palette above the designer without keeping it above every other
  // window.
  EXPECT_EQ(palette->windowHandle()->transientParent(), designer->windowHandle());
  const QRect screen(0, 0, 1024, 768);
  const QRect paletteFrame = palette->frameGeometry();
  EXPECT_TRUE(screen.contains(paletteFrame));
  EXPECT_FALSE(paletteFrame.intersects(designer->frameGeometry()));
  for (const char* name : {"statusLine", "zoomButton"}) {
    QWidget* w = child<QWidget>(name);
    // A child's geometry is relative to its parent, so it is mapped to the screen before it is
    // compared with the palette's frame.
    const QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
    EXPECT_TRUE(screen.contains(shown)) << name;
    EXPECT_FALSE(paletteFrame.intersects(shown)) << name;
  }
}

// 2x gives the window the doubled picture's size, whole where it fits on the screen, else as
// large as the screen allows beside the palette; 1x gives the window back its size.
TEST_F(Designer, TwoTimesSizesTheWindowToTheDoubledPicture) {
  struct Case {
    int maxX, maxY;
    QSize once, twice;
    bool twiceScrolls;
  };
  // For 13 by 7 cells at 2x: 13 * 64 + 12 = 844 and 7 * 64 + 147 = 595, which fits. For 21 by 16
  // cells the width would be 1356, beyond 1024, so the window is cut and scrolls. 147 is 95 + 52.
  const Case cases[] = {
      {12, 6, {640, 371}, {13 * 64 + 12, 7 * 64 + 147}, false},
      {20, 15, {21 * 32 + 12, 16 * 32 + 147}, {1024, 768 - 106}, true},
  };
  auto* scroll = child<QScrollArea>("ScrollBox1");
  // A scroll bar has a range above 0 only when the picture is larger than the view in that
  // direction.
  auto scrolls = [scroll] {
    return scroll->horizontalScrollBar()->maximum() > 0 ||
           scroll->verticalScrollBar()->maximum() > 0;
  };
  const QRect screen(0, 0, 1024, 768);
  for (const Case& c : cases) {
    // Returns to the idle toolbar, so that the second maze does not begin from the window and zoom
    // of the first.
    designer->reject();
    designer->show();
    child<SizeField>("SpinSze")->setText(QString::number(c.maxX));
    designer->widthExited();
    child<SizeField>("SpinWys")->setText(QString::number(c.maxY));
    designer->heightExited();
    child<QPushButton>("Creat_lab")->click();
    EXPECT_EQ(designer->frameGeometry().size(), c.once) << c.maxX;
    EXPECT_FALSE(scrolls()) << c.maxX;

    child<QToolButton>("zoomButton")->click();
    ASSERT_EQ(designer->zoom(), 2);
    EXPECT_EQ(image()->size(), designer->designPicture().size() * 2);
    EXPECT_EQ(designer->frameGeometry().size(), c.twice) << c.maxX;
    EXPECT_EQ(scrolls(), c.twiceScrolls) << c.maxX;
    EXPECT_TRUE(screen.contains(designer->frameGeometry())) << c.maxX;
    EXPECT_TRUE(screen.contains(palette->frameGeometry())) << c.maxX;
    EXPECT_FALSE(palette->frameGeometry().intersects(designer->frameGeometry())) << c.maxX;

    // The same button goes back to 1x, and the window has to return to its earlier size instead of
    // staying enlarged.
    child<QToolButton>("zoomButton")->click();
    ASSERT_EQ(designer->zoom(), 1);
    EXPECT_EQ(designer->frameGeometry().size(), c.once) << c.maxX;
    EXPECT_FALSE(scrolls()) << c.maxX;
    EXPECT_FALSE(palette->frameGeometry().intersects(designer->frameGeometry())) << c.maxX;
  }
}

// Whatever tool was chosen, a designer closed and opened again paints with the pen: one click,
// one cell.
TEST_F(Designer, AReopenedDesignerPaintsWithThePen) {
  const QString path = app.names.mazeFolder + QStringLiteral("field.maz");
  // Four grass cells in a row beside the player make a fill easy to tell from a single click.
  spit(path, mazText({"=======", "=P::::=", "=::::E=", "======="}, 0));
  spit(app.names.lastSavePath, path.toStdString() + "\r\n");
  struct Case {
    const char* how;
    const char* tool;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"quit button", "bucketTool", [&] { child<QToolButton>("SpButt_quit")->click(); }},
      {"close control", "bucketTool", [&] { designer->close(); }},
      {"close control", "selectTool", [&] { designer->close(); }},
  };
  for (const Case& c : cases) {
    designer->show();
    child<QPushButton>("Load_last")->click();
    child<QToolButton>(c.tool)->click();
    // Makes sure the other tool was really taken, since a pen that never changed would pass the
    // rest.
    ASSERT_NE(designer->tool(), DesignerWindow::Tool::Paint) << c.how;
    c.close();
    ASSERT_FALSE(designer->isVisible()) << c.how;
    designer->show();
    child<QPushButton>("Load_last")->click();  // "Otwórz ostatni :"
    // Checked after opening the maze again, the moment at which the user would start to draw.
    EXPECT_EQ(designer->tool(), DesignerWindow::Tool::Paint) << c.how << " " << c.tool;
    EXPECT_FALSE(child<QToolButton>(c.tool)->isChecked()) << c.how << " " << c.tool;
    palette->button(PaletteDiamond)->click();
    clickCell(2, 1);
    // One diamond at (2, 1). With the bucket still active, the connected grass would have turned
    // into diamonds as well.
    EXPECT_EQ(row(designer->model(), 1), "=P*:::=") << c.how << " " << c.tool;
    EXPECT_EQ(designer->model().countDiamonds(), 1) << c.how << " " << c.tool;
    // The question about unsaved changes is answered with yes, so that the next case starts from a
    // closed designer.
    dialogs.answer = true;  // leave it unsaved
    child<QToolButton>("SpButt_quit")->click();
  }
}

// Exactly one tool is pressed, and a person sees which at a glance: a pressed button and the
// same button up differ in lightness by far more than a shade.
TEST_F(Designer, TheChosenToolShowsPressedAtAGlance) {
  child<QPushButton>("Creat_lab")->click();
  auto lightness = [](QWidget* w) {
    // The button is drawn as it looks on the screen and brought to one pixel format. The mean of
    // its grey values, from 0 to 255, is the lightness compared below.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
  };
  using Tool = DesignerWindow::Tool;
  // `other` is chosen after `tool`, to release the button and measure it once more.
  struct Case {
    const char* name;
    Tool tool, other;
  };
  const Case cases[] = {
      {"bucketTool", Tool::Bucket, Tool::Paint},
      {"selectTool", Tool::Select, Tool::Bucket},
      {"penTool", Tool::Paint, Tool::Select},
  };
  for (const Case& c : cases) {
    auto* button = designer->findChild<QToolButton*>(QString::fromLatin1(c.name));
    ASSERT_NE(button, nullptr) << c.name;
    designer->setTool(c.tool);
    int pressed = 0;
    for (const char* name : {"penTool", "selectTool", "bucketTool"}) {
      auto* b = designer->findChild<QToolButton*>(QString::fromLatin1(name));
      // Adds one for a pressed button. A missing one counts as not pressed, because the pointer is
      // tested first.
      pressed += b && b->isChecked();
    }
    EXPECT_EQ(pressed, 1) << c.name;
    EXPECT_TRUE(button->isChecked()) << c.name;
    const double down = lightness(button);
    designer->setTool(c.other);
    EXPECT_FALSE(button->isChecked()) << c.name;
    const double up = lightness(button);
    // More than a quarter of the grey scale, measured on the same button, so its icon cannot
    // account for the difference.
    EXPECT_GT(std::abs(down - up), 64) << c.name << ": pressed " << down << ", up " << up;
  }
  // The pen's button chooses the pen again.
  designer->setTool(Tool::Bucket);
  child<QToolButton>("penTool")->click();
  EXPECT_EQ(designer->tool(), Tool::Paint);
  EXPECT_FALSE(child<QToolButton>("bucketTool")->isChecked());
}

// Draws the designer with a small maze and the palette over it into one picture, for the README.
// Set PEBBRIX_SCREENSHOT to the file to write.
TEST(DesignerScreenshot, DesignerAndPaletteWithASmallMaze) {
  AppContext app;
  const PictureLoadResult loaded =
      loadPictureLists(QStringLiteral(PEBBRIX_BIN_DIR "/pct32"), app.pictures);
  // The tile pictures are made by the build; without them there is nothing to draw, so the test is
  // skipped and not failed.
  if (loaded.outcome != PictureLoadResult::Complete) GTEST_SKIP() << "no pictures built";
  QTemporaryDir dir;
  app.names.lastSavePath = dir.path() + QStringLiteral("/lastsave.txt");
  DesignerDialogs dialogs;
  app.dialogs = &dialogs;
  DesignerWindow designer(app);
  auto* palette = new TilePalette(app, designer, &designer);
  designer.setTilePalette(palette);
  // A screen as large as the finished picture, so the window is laid out for the space it is drawn
  // into.
  designer.model().screenWidth = 760;
  designer.model().screenHeight = 680;
  const QString path = dir.path() + QStringLiteral("/demo.maz");
  spit(path, mazText({"==================",
                      "=P::::.*..#::::::=",
                      "=:::O:::..#:OOO::=",
                      "=::::::*:.#::*:::=",
                      "=###:####.#::::B:=",
                      "=:*:.....::..:...=",
                      "=::O:Q::::MMMM::L=",
                      "=::::..D...::::::=",
                      "=*:::::O:::::*::E=",
                      "=================="},
                     4));
  dialogs.openNames.push_back(path);
  designer.show();
  QApplication::processEvents();
  // The environment variable decides just whether files are written; the checks run in both cases.
  if (const char* out = std::getenv("PEBBRIX_SCREENSHOT")) {
    designer.grab().save(QString::fromLocal8Bit(out) + QStringLiteral(".idle.png"));
  }
  designer.openMaze();
  QApplication::processEvents();
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  palette->chooseTile(PaletteStone);
  // Puts a stone at (6, 1), so that undo is available and its button is drawn as active.
  designer.pointerPressed(Qt::LeftButton, false, 6 * 32 + 5, 32 + 5);  // a step to undo
  designer.pictureClicked();
  // Pixels of a drawn cell are the designer's picture of its tile.
  const QImage* stone = app.pictures.picture(il_inn, inn::Stone);
  ASSERT_NE(stone, nullptr);
  // Cell (4, 2) of the maze holds a stone. Both pictures are converted to one format first,
  // because QImage does not treat pictures of different formats as equal.
  EXPECT_EQ(
      designer.designPicture().copy(4 * 32, 2 * 32, 32, 32).convertToFormat(QImage::Format_RGB32),
      stone->convertToFormat(QImage::Format_RGB32));
  // A selection round the stones, and the pointer on a diamond for the status line.
  designer.setTool(DesignerWindow::Tool::Select);
  // Selects from (11, 2) to (15, 4), the area round the three stones. An ASSERT, since the moves
  // that follow depend on the press being taken by the tool.
  ASSERT_TRUE(designer.toolPressed(Qt::LeftButton, Qt::NoModifier, 11 * 32 + 5, 2 * 32 + 5));
  designer.toolMoved(15 * 32 + 5, 4 * 32 + 5);
  designer.toolReleased(15 * 32 + 5, 4 * 32 + 5);
  // Cell (13, 3) holds a diamond, so the status line in the picture names one.
  designer.pointerOver(true, 13 * 32 + 5, 3 * 32 + 5);
  EXPECT_TRUE(designer.statusText().startsWith(QStringLiteral("Kolumna 13, wiersz 3: Diament")))
      << designer.statusText().toStdString();

  const QPixmap main = designer.grab();
  const QPixmap tools = palette->grab();
  const int bar = 24;
  // The palette where the program puts it: beside the designer, here below it.
  const ScreenRect outer{8, 8, main.width() + 2, main.height() + bar + 1};
  // The palette is placed by the program's own rule, with the margin of 8 pixels added to the
  // designer's size.
  const ScreenRect at = palettePlace({0, 0, 760, 680}, {0, 0, outer.width + 16, outer.height + 16},
                                     tools.width() + 2, tools.height() + bar + 1);
  QImage shot(760, 680, QImage::Format_RGB32);
  shot.fill(QColor(58, 78, 96));
  QPainter p(&shot);
  p.setRenderHint(QPainter::Antialiasing);
  // Draws a window round its contents: shadow, border, title bar, title, then the grabbed picture.
  // The order matters, as each part covers some of the one before.
  auto frame = [&](QPoint at, const QPixmap& content, const QString& title) {
    const QRect outer(at.x(), at.y(), content.width() + 2, content.height() + bar + 1);
    p.fillRect(outer.adjusted(3, 3, 3, 3), QColor(0, 0, 0, 90));
    p.fillRect(outer, QColor(24, 30, 38));
    p.fillRect(QRect(outer.x() + 1, outer.y() + 1, outer.width() - 2, bar - 1), QColor(48, 60, 76));
    p.setPen(QColor(235, 238, 242));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(outer.x() + 10, outer.y(), outer.width() - 20, bar), Qt::AlignVCenter,
               title);
    p.drawPixmap(at.x() + 1, at.y() + bar, content);
  };
  frame(QPoint(8, 8), main, designer.windowTitle());
  frame(QPoint(at.x + 8, at.y), tools, palette->windowTitle());
  // The painter has to be finished before the image is saved.
  p.end();
  EXPECT_FALSE(main.isNull());
  if (const char* out = std::getenv("PEBBRIX_SCREENSHOT")) {
    EXPECT_TRUE(shot.save(QString::fromLocal8Bit(out)));
  }
}

}  // namespace

// "Udostępnij" copies a link holding the design as it stands, saved or not, byte for byte what
// saving writes; its right-click sets the page's address, refusing what is no web address.
TEST_F(Designer, UdostepnijCopiesALinkThatHoldsTheDesignAsSaved) {
  // The address is a stored setting that outlasts the test, so it is removed first to start from
  // the default and again at the end for the tests that follow.
  userSettings::remove(QStringLiteral("share/pageAddress"));
  const QString path = app.names.mazeFolder + QStringLiteral("shared.maz");
  spit(path, mazText({"======", "=P:*E=", "======"}, 1));
  dialogs.openNames.push_back(path);
  child<QPushButton>("Load_lab")->click();
  palette->button(PaletteStone)->click();
  // The link must hold this stone although no file does yet.
  clickCell(2, 1);  // unsaved
  auto* share = child<QPushButton>("shareButton");
  ASSERT_TRUE(share->isVisible());
  share->click();
  const std::string link = QApplication::clipboard()->text().toStdString();
  // rfind from position 0 finds the address only at the start of the link.
  EXPECT_EQ(link.rfind("http://localhost:8000/#m=", 0), 0u) << link;
  EXPECT_EQ(share->text(), QStringLiteral("Skopiowano"));
  key(designer.get(), Qt::Key_S, Qt::ControlModifier);
  // After the save, the maze read from the link copied earlier must equal the file byte for byte.
  EXPECT_EQ(mazeFromLink(link), slurp(path).toStdString());

  // The order of the rows matters. Two refused texts leave the default, the third is accepted
  // without its surrounding spaces, and the cancel in the last keeps what the third had set.
  const struct {
    std::optional<QString> typed;  // nothing: "Anuluj"
    bool refused;
    const char* address;  // what the next link starts with
  } answers[] = {
      {QStringLiteral("ftp://gry.example/"), true, "http://localhost:8000/#m="},
      {QStringLiteral("gry.example"), true, "http://localhost:8000/#m="},
      {QStringLiteral(" https://gry.example/pebbrix/ "), false, "https://gry.example/pebbrix/#m="},
      {std::nullopt, false, "https://gry.example/pebbrix/#m="},
  };
  for (const auto& a : answers) {
    dialogs.errors.clear();
    // With nothing queued, the text dialog is answered with a cancel.
    if (a.typed) dialogs.typed.texts.push_back(*a.typed);
    // Emitting the signal stands for the right click and needs no real menu event.
    emit share->customContextMenuRequested(QPoint(4, 4));
    EXPECT_EQ(dialogs.errors.size(), a.refused ? 1 : 0) << a.address;
    share->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString().rfind(a.address, 0), 0u)
        << a.address << " / " << QApplication::clipboard()->text().toStdString();
  }
  // The recorded entry ends with the value offered for editing, which at the first question was
  // still the default.
  EXPECT_TRUE(dialogs.typed.labels.first().endsWith(QStringLiteral(" | http://localhost:8000/")));
  userSettings::remove(QStringLiteral("share/pageAddress"));
}
