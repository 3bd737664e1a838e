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
#include <QTemporaryDir>
#include <QToolButton>
#include <deque>
#include <tuple>

#include <gtest/gtest.h>

#include "app/app_context.h"
#include "assets/picture_lists.h"
#include "designer/quota_field.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "designer/size_field.h"
#include "maze/tiles.h"
#include "support/maze_picture.h"

namespace {

struct DesignerDialogs : Dialogs {
  std::deque<QString> openNames, saveNames;  // answers in turn; none left = cancel
  QString saveFolder, saveFilter, saveSuffix, openFilter;
  QStringList errors, questions;
  bool answer = false;
  int beeps = 0;

  QString getOpenFileName(QWidget*, const QString&, const QString& filter,
                          const QString&) override {
    openFilter = filter;
    if (openNames.empty()) return {};
    QString n = openNames.front();
    openNames.pop_front();
    return n;
  }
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
  void error(QWidget*, const QString& text) override { errors << text; }
  bool question(QWidget*, const QString& text) override {
    questions << text;
    return answer;
  }
  void beep() override { ++beeps; }
  std::uint32_t clockSeed() override { return 1; }
};

QByteArray slurp(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void spit(const QString& path, const std::string& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text.data(), static_cast<qint64>(text.size()));
}

class Designer : public ::testing::Test {
 protected:
  Designer() {
    const QString folder = dir.path() + QStringLiteral("/");
    app.names.programFolder = folder;
    app.names.mazeFolder = folder + QStringLiteral("Maze/");
    app.names.lastSavePath = folder + QStringLiteral("lastsave.txt");
    QDir().mkpath(app.names.mazeFolder);
    app.dialogs = &dialogs;
    designer = std::make_unique<DesignerWindow>(app);
    palette = new TilePalette(app, *designer, designer.get());
    designer->setTilePalette(palette);
    designer->model().screenWidth = 1024;
    designer->model().screenHeight = 768;
    designer->show();
  }

  template <typename W>
  W* child(const char* name) {
    W* w = designer->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QWidget* image() { return child<QWidget>("Image"); }
  // A left click in the middle of cell (x, y) of the picture, as the pointer gives it.
  void clickCell(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF at(x * 32 + 16, y * 32 + 16);
    QMouseEvent press(QEvent::MouseButtonPress, at, image()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, mods);
    QApplication::sendEvent(image(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, image()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(image(), &release);
  }
  void focus(QWidget* w, QEvent::Type type) {
    QFocusEvent e(type, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &e);
  }
  QString quotaText() { return palette->quotaField()->text(); }

  QTemporaryDir dir;
  DesignerDialogs dialogs;
  AppContext app;
  std::unique_ptr<DesignerWindow> designer;
  TilePalette* palette = nullptr;
};

TEST_F(Designer, InitialNewMazeSizesTheWindowAndShowsTheEditingToolbar) {
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
  EXPECT_FALSE(child<QPushButton>("Save_lab")->isVisible());
  EXPECT_EQ(app.game.tileSize, 32);
  EXPECT_EQ(app.names.sizeText, QStringLiteral("32"));
  child<QPushButton>("Creat_lab")->click();
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 319));
  EXPECT_EQ(designer->pos(), QPoint(0, 0));
  EXPECT_EQ(designer->designPicture().size(), QSize(288, 224));
  EXPECT_TRUE(child<QPushButton>("Save_lab")->isVisible());
  for (const char* name : {"Creat_lab", "Load_lab", "Load_last", "Label_last_opened", "SpinWys",
                           "SpinSze", "Lb_wys", "Lb_sze"})
    EXPECT_FALSE(child<QWidget>(name)->isVisible()) << name;
  EXPECT_TRUE(child<QWidget>("SpButt_quit")->isVisible());
  EXPECT_TRUE(palette->isVisible());
  EXPECT_EQ(palette->pos(), QPoint(1024 - 515 - 20, 768 - 106 - 20));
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
  };
  EXPECT_EQ(child<QWidget>("Panel1")->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(child<QWidget>("Panel1")->height(), 64);
  for (const Case& c : cases) {
    QWidget* w = child<QWidget>(c.name);
    if (!w) continue;
    if (c.place.width() > 0) {
      EXPECT_EQ(w->geometry(), c.place) << c.name;
    } else {
      EXPECT_EQ(w->pos(), c.place.topLeft()) << c.name;
    }
    QString text;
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
    if (auto* area = qobject_cast<QScrollArea*>(target)) target = area->viewport();
    if (!target->isVisible()) target = target->parentWidget();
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
  for (bool editing : {false, true}) {
    if (editing) child<QPushButton>("Creat_lab")->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(designer.get(), &escape);
    EXPECT_TRUE(designer->isVisible()) << (editing ? "editing" : "idle");
    EXPECT_EQ(child<QWidget>("Save_lab")->isVisible(), editing);
  }
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(Designer, LargestMazeIsCutToTheScreenAndScrolls) {
  child<SizeField>("SpinSze")->setText(QStringLiteral("80"));
  designer->widthExited();
  child<SizeField>("SpinWys")->setText(QStringLiteral("60"));
  designer->heightExited();
  child<QPushButton>("Creat_lab")->click();
  EXPECT_EQ(designer->designPicture().size(), QSize(2592, 1952));
  EXPECT_EQ(designer->frameGeometry().size(), QSize(1024, 768));
  EXPECT_EQ(image()->size(), QSize(2592, 1952));
}

TEST_F(Designer, NewMazeThenTilesThenQuotaThenSaveWritesTheFileAndTheRecord) {
  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteDiamond)->click();
  clickCell(2, 2);
  clickCell(3, 2);
  clickCell(0, 3);  // on the frame: not counted
  palette->button(PalettePlayer)->click();
  clickCell(5, 4);
  palette->button(PaletteStone)->click();
  clickCell(4, 3);
  // Entering the field while it shows 0 counts the diamonds inside the frame.
  focus(palette->quotaField(), QEvent::FocusIn);
  EXPECT_EQ(quotaText(), QStringLiteral("2"));
  palette->quotaField()->setText(QStringLiteral("$1A"));
  focus(palette->quotaField(), QEvent::FocusOut);
  EXPECT_EQ(designer->model().diamondQuota, 26);

  const QString path = app.names.mazeFolder + QStringLiteral("mine.maz");
  dialogs.saveNames.push_back(path);
  child<QPushButton>("Save_lab")->click();
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(dialogs.saveFolder, app.names.mazeFolder);
  EXPECT_EQ(dialogs.saveFilter, QStringLiteral("Maze (*.maz)"));
  EXPECT_EQ(dialogs.saveSuffix, QStringLiteral("maz"));
  const std::string expected = mazText({"=========",
                                        "=:::::::=",
                                        "=:**::::=",
                                        "*:::O:::=",
                                        "=::::P::=",
                                        "=::::::E=",
                                        "========="},
                                       26);
  EXPECT_EQ(slurp(path).toStdString(), expected);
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
  child<QPushButton>("Load_lab")->click();  // no name: cancelled
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
  EXPECT_TRUE(child<QWidget>("Creat_lab")->isVisible());
  EXPECT_FALSE(designer->model().designActive);
  EXPECT_EQ(dialogs.openFilter, QStringLiteral("Maze (*.maz)"));

  child<QPushButton>("Creat_lab")->click();
  palette->button(PaletteWall)->click();
  clickCell(3, 3);
  child<QPushButton>("Save_lab")->click();  // cancelled
  EXPECT_TRUE(designer->isVisible());
  EXPECT_TRUE(child<QWidget>("Save_lab")->isVisible());
  EXPECT_FALSE(QFile::exists(app.names.lastSavePath));
  EXPECT_EQ(designer->model().designGrid.at(3, 3), tile::Wall);
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(Designer, FailedSaveKeepsTheDesignerOpenForAnotherTry) {
  child<QPushButton>("Creat_lab")->click();
  dialogs.saveNames.push_back(dir.path() + QStringLiteral("/no such folder/x.maz"));
  child<QPushButton>("Save_lab")->click();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("x.maz")));
  EXPECT_TRUE(designer->isVisible());
  EXPECT_TRUE(child<QWidget>("Save_lab")->isVisible());
  // The record is written only after the maze, so it names no file that is not there.
  EXPECT_FALSE(QFile::exists(app.names.lastSavePath));
  const QString good = app.names.mazeFolder + QStringLiteral("x.maz");
  dialogs.saveNames.push_back(good);
  child<QPushButton>("Save_lab")->click();
  EXPECT_TRUE(QFile::exists(good));
  EXPECT_FALSE(designer->isVisible());
}

TEST_F(Designer, ARecordThatCannotBeReadIsReportedOnce) {
  QDir().mkpath(app.names.lastSavePath);  // a folder in the record's place
  designer->onActivated();
  designer->onActivated();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("lastsave.txt")));
  EXPECT_FALSE(child<QWidget>("Load_last")->isVisible());
}

TEST_F(Designer, OpenTakesTheFileSizesAndQuotaAndKeepsTheFields) {
  const QString path = app.names.mazeFolder + QStringLiteral("wide.maz");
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
  EXPECT_EQ(designer->model().designMaxX, 24);
  EXPECT_EQ(designer->model().designMaxY, 3);
  EXPECT_EQ(designer->frameGeometry().size(), QSize(25 * 32 + 12, 4 * 32 + 95));
  EXPECT_EQ(designer->designPicture().size(), QSize(800, 128));
  EXPECT_EQ(quotaText(), QStringLiteral("12"));
  EXPECT_EQ(child<SizeField>("SpinSze")->text(), QStringLiteral("8"));
  EXPECT_EQ(child<SizeField>("SpinWys")->text(), QStringLiteral("6"));
  EXPECT_EQ(designer->designPicture().pixel(4 * 32 + 5, 3 * 32 + 5), qRgb(255, 255, 255));
}

TEST_F(Designer, FailedOpenStaysInTheIdleToolbarWithNothingChanged) {
  const QString path = app.names.mazeFolder + QStringLiteral("bad.maz");
  spit(path, " 30  20   5\r\n   8   8  oops\r\n");
  dialogs.openNames.push_back(path);
  child<QPushButton>("Load_lab")->click();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(designer->frameGeometry().size(), QSize(640, 95));
  EXPECT_EQ(designer->model().designMaxX, 8);
  EXPECT_EQ(designer->model().designMaxY, 6);
  EXPECT_EQ(quotaText(), QStringLiteral("0"));
  child<QPushButton>("Creat_lab")->click();
  EXPECT_EQ(designer->designPicture().size(), QSize(288, 224));
}

TEST_F(Designer, SizeFieldsClampAndReachTheModelOnLeaving) {
  struct Case {
    const char* field;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"SpinSze", "100", "80"}, {"SpinSze", "3", "6"},  {"SpinSze", "", "6"},
      {"SpinSze", "45", "45"},  {"SpinWys", "61", "60"}, {"SpinWys", "-4", "6"},
      {"SpinWys", "60", "60"},
  };
  for (const Case& c : cases) {
    SizeField* spin = child<SizeField>(c.field);
    spin->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(spin->text(), QString::fromLatin1(c.shown)) << c.field << " " << c.typed;
  }
  EXPECT_EQ(designer->model().designMaxX, 8);  // not before the field is left
  child<SizeField>("SpinSze")->setText(QStringLiteral("20"));
  focus(child<SizeField>("SpinSze"), QEvent::FocusOut);
  EXPECT_EQ(designer->model().designMaxX, 20);
  designer->heightExited();
  EXPECT_EQ(designer->model().designMaxY, 60);
}

TEST_F(Designer, SizeFieldsTakeTypedNumbersBelowTheLeastUntilLeft) {
  struct Case {
    const char* field;
    const char* keys;
    const char* whileTyping;
    int model;
  };
  const Case cases[] = {
      {"SpinSze", "12", "12", 12},  // the first digit is not raised to 6 on the way
      {"SpinSze", "3", "3", 6},     // raised when the field is left
      {"SpinWys", "75", "60", 60},  // too big is capped at once
  };
  for (const Case& c : cases) {
    SizeField* spin = child<SizeField>(c.field);
    spin->setText(QString());
    spin->setText(QStringLiteral("6"));
    spin->selectAll();
    for (const char* k = c.keys; *k; ++k) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + (*k - '0'), Qt::NoModifier, QString(QChar(*k)));
      QApplication::sendEvent(spin, &e);
    }
    EXPECT_EQ(spin->text(), QString::fromLatin1(c.whileTyping)) << c.field << " " << c.keys;
    focus(spin, QEvent::FocusOut);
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
  EXPECT_EQ(dialogs.beeps, 6);
  EXPECT_EQ(spin->text(), QStringLiteral("12"));
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  QApplication::sendEvent(spin, &digit);
  EXPECT_EQ(dialogs.beeps, 6);
  spin->stepBy(1);
  EXPECT_EQ(spin->value(), spin->text().toInt());
}

TEST(SizeField, StepsStopAtTheLimitsOfANumber) {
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
  wall->setDown(true);
  EXPECT_EQ(wall->shownImage(), 2);  // black check mark while pressed
  wall->setDown(false);
  wall->click();
  EXPECT_FALSE(wall->isEnabled());
  EXPECT_EQ(wall->shownImage(), 1);  // red check mark while chosen
  EXPECT_TRUE(designer->model().paletteFlags[PaletteWall]);
  diam->click();
  EXPECT_TRUE(wall->isEnabled());
  EXPECT_EQ(wall->shownImage(), 0);
  EXPECT_EQ(diam->shownImage(), 1);
  EXPECT_FALSE(designer->model().paletteFlags[PaletteWall]);
  EXPECT_TRUE(designer->model().paletteFlags[PaletteDiamond]);
  // A new maze clears the choice but leaves the buttons as they were.
  designer->reject();
  designer->show();
  child<QPushButton>("Creat_lab")->click();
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
  focus(field, QEvent::FocusIn);
  EXPECT_EQ(field->colour(), field->focusColour());
  EXPECT_EQ(field->text(), QStringLiteral("0"));  // no diamonds yet
  focus(field, QEvent::FocusOut);
  EXPECT_EQ(field->colour(), QColor(Qt::yellow));

  palette->button(PaletteDiamond)->click();
  for (int x = 2; x <= 4; ++x) clickCell(x, 3);
  field->setText(QStringLiteral("abc"));
  focus(field, QEvent::FocusIn);
  EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Error at position: 1")});
  EXPECT_EQ(field->text(), QStringLiteral("3"));
  EXPECT_EQ(designer->model().diamondQuota, 3);

  field->setText(QString());
  focus(field, QEvent::FocusOut);
  EXPECT_EQ(dialogs.errors.last(), QStringLiteral("Error at position: 1"));
  EXPECT_EQ(field->text(), QStringLiteral("0"));
  EXPECT_EQ(designer->model().diamondQuota, 0);

  focus(field, QEvent::FocusIn);
  field->setText(QStringLiteral("-5"));
  focus(field, QEvent::FocusOut);
  EXPECT_EQ(designer->model().diamondQuota, -5);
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
  clickCell(2, 2);
  dialogs.answer = false;  // "Nie": stay
  child<QToolButton>("SpButt_quit")->click();
  EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Porzucić niezapisane zmiany?")});
  EXPECT_TRUE(designer->isVisible());
  EXPECT_TRUE(child<QWidget>("Save_lab")->isVisible());
  EXPECT_FALSE(palette->button(PaletteStone)->isEnabled());
  designer->close();  // the window's own close control asks as well
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_TRUE(designer->isVisible());

  dialogs.answer = true;  // "Tak": leave
  designer->close();
  EXPECT_EQ(dialogs.questions.size(), 3);
  EXPECT_FALSE(designer->isVisible());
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

TEST_F(Designer, ActivationShowsOrHidesTheLastFile) {
  EXPECT_FALSE(child<QWidget>("Load_last")->isVisible());  // no record yet
  EXPECT_FALSE(child<QWidget>("Label_last_opened")->isVisible());
  const QString path = app.names.mazeFolder + QStringLiteral("last.maz");
  spit(path, mazText({"=====", "=P:E=", "====="}, 0));
  spit(app.names.lastSavePath, path.toStdString() + "\r\n");
  designer->reject();
  designer->show();  // closing showed the idle toolbar; activation reads the record
  EXPECT_TRUE(child<QWidget>("Load_last")->isVisible());
  EXPECT_EQ(child<QLabel>("Label_last_opened")->text(), path);
  child<QPushButton>("Load_last")->click();
  EXPECT_EQ(designer->model().designMaxX, 4);
  EXPECT_EQ(designer->model().designMaxY, 2);
  EXPECT_EQ(slurp(app.names.lastSavePath), (path + "\r\n").toUtf8());  // opening leaves it
}

TEST(AlignEdit, EnterMovesTheFocusOnlyWhenAskedTo) {
  QWidget owner;
  auto* edit = new QuotaField(&owner);
  auto* next = new QLineEdit(&owner);
  edit->move(0, 0);
  next->move(0, 30);
  owner.show();
  EXPECT_EQ(edit->textPlacement(), QuotaField::PlaceLeft);
  edit->setTextPlacement(QuotaField::PlaceRight);
  EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  int entered = 0, exited = 0;
  QObject::connect(edit, &QuotaField::entered, [&] { ++entered; });
  QObject::connect(edit, &QuotaField::exited, [&] { ++exited; });
  edit->setFocusColour(Qt::green);
  edit->setColour(Qt::yellow);
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &in);
  EXPECT_EQ(edit->colour(), QColor(Qt::green));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
  EXPECT_EQ(edit->colour(), QColor(Qt::yellow));
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(exited, 1);

  owner.activateWindow();
  edit->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(edit, &enter);
  QApplication::processEvents();
  if (QApplication::focusWidget() == edit) {  // a platform that gives focus at all
    edit->setEnterActsAsTab(true);
    QApplication::sendEvent(edit, &enter);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
}

// Draws the designer with a small maze and the palette over it into one picture, for the README.
// Set PEBBRIX_SCREENSHOT to the file to write.
TEST(DesignerScreenshot, DesignerAndPaletteWithASmallMaze) {
  AppContext app;
  const PictureLoadResult loaded =
      loadPictureLists(QStringLiteral(PEBBRIX_BIN_DIR "/pct32"), app.pictures);
  if (loaded.outcome != PictureLoadResult::Complete) GTEST_SKIP() << "no pictures built";
  QTemporaryDir dir;
  app.names.lastSavePath = dir.path() + QStringLiteral("/lastsave.txt");
  DesignerDialogs dialogs;
  app.dialogs = &dialogs;
  DesignerWindow designer(app);
  auto* palette = new TilePalette(app, designer, &designer);
  designer.setTilePalette(palette);
  designer.model().screenWidth = 760;
  designer.model().screenHeight = 600;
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
  if (const char* out = std::getenv("PEBBRIX_SCREENSHOT")) {
    designer.grab().save(QString::fromLocal8Bit(out) + QStringLiteral(".idle.png"));
  }
  designer.openMaze();
  QApplication::processEvents();
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  palette->chooseTile(PaletteStone);
  // Pixels of a drawn cell are the designer's picture of its tile.
  const QImage* stone = app.pictures.picture(il_inn, inn::Stone);
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(
      designer.designPicture().copy(4 * 32, 2 * 32, 32, 32).convertToFormat(QImage::Format_RGB32),
      stone->convertToFormat(QImage::Format_RGB32));

  const QPixmap main = designer.grab();
  const QPixmap tools = palette->grab();
  const int bar = 24;
  QImage shot(760, 600, QImage::Format_RGB32);
  shot.fill(QColor(58, 78, 96));
  QPainter p(&shot);
  p.setRenderHint(QPainter::Antialiasing);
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
  frame(QPoint(760 - tools.width() - 22, 600 - tools.height() - bar - 14), tools,
        palette->windowTitle());
  p.end();
  EXPECT_FALSE(main.isNull());
  if (const char* out = std::getenv("PEBBRIX_SCREENSHOT")) {
    EXPECT_TRUE(shot.save(QString::fromLocal8Bit(out)));
  }
}

}  // namespace
