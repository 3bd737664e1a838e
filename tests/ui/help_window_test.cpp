// The help window: F1 opens it from every window of the program, and "Pomoc" from the test
// window; it shows every tile a maze can hold with the picture the board shows, and names every
// control of the test window.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include "app/start_window.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "desktop/help_window.h"
#include "drawing/board_drawing.h"
#include "maze/tiles.h"
#include "ui/app_fake_dialogs.h"

namespace {

// Opens the help window by each way in: F1 in a window, a click on the test window's help button,
// and a direct call to showHelp. The fixture then looks for it among the children of the window
// expected to own it, so a test checks both that help opened and whose it is. The last two tests
// compare its content with live data, the tile table and the test window's widgets, so a new tile
// or button that the help leaves out makes them fail.
class HelpTest : public GameWindowTest {
 protected:
  // Only direct children count, so null means that this very window owns no help, even if a window
  // nested below it does.
  HelpWindow* helpOf(QWidget* owner) {
    return owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  }
};

// The windows are given as functions of the program because parameter values are built before any
// fixture has set up a program to point into.
struct KeyWindow {
  const char* name;
  QWidget* (*window)(PebbrixProgram&);
  QWidget* (*owner)(PebbrixProgram&);  // whose help opens
};
// GoogleTest finds this by the argument's type and prints the name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const KeyWindow& k, std::ostream* os) { *os << k.name; }

// The offscreen platform activates no window by itself.
void activate(QWidget* window) {
  QApplication::setActiveWindow(window);
  // ASSERT_EQ returns from this helper only: the calling test is marked failed but runs on.
  ASSERT_EQ(QApplication::activeWindow(), window);
}

class HelpKey : public HelpTest, public ::testing::WithParamInterface<KeyWindow> {};

TEST_P(HelpKey, F1OpensTheHelpOfTheWindowThatHasTheKeys) {
  QWidget* window = GetParam().window(*p);
  QWidget* owner = GetParam().owner(*p);
  window->show();
  activate(window);
  // Nothing is there before the key, so the help found afterwards was opened by it.
  ASSERT_EQ(helpOf(owner), nullptr);
  QTest::keyClick(window, Qt::Key_F1);
  HelpWindow* help = helpOf(owner);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // The help is a child of its owner and still a window of its own, not a widget drawn inside the
  // owner.
  EXPECT_TRUE(help->isWindow());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Pebbrix: Pomoc"));
  // Pressed again, the same window comes to the front; no second one.
  activate(window);
  QTest::keyClick(window, Qt::Key_F1);
  // This search goes through all levels, unlike helpOf, so a second help nested deeper would be
  // counted too.
  EXPECT_EQ(owner->findChildren<HelpWindow*>().size(), 1);
}

// The board and the palette differ from the rest: the key goes to them, but the help belongs to
// the test window and to the designer. The written return type is needed, since a lambda returning
// a derived pointer does not convert to a function returning QWidget*.
INSTANTIATE_TEST_SUITE_P(
    Windows, HelpKey,
    ::testing::Values(
        KeyWindow{"startWindow", [](PebbrixProgram& p) -> QWidget* { return p.startWindow.get(); },
                  [](PebbrixProgram& p) -> QWidget* { return p.startWindow.get(); }},
        KeyWindow{"testWindow", [](PebbrixProgram& p) -> QWidget* { return p.testWindow; },
                  [](PebbrixProgram& p) -> QWidget* { return p.testWindow; }},
        KeyWindow{"boardWindow", [](PebbrixProgram& p) -> QWidget* { return p.boardWindow; },
                  [](PebbrixProgram& p) -> QWidget* { return p.testWindow; }},
        KeyWindow{"designer", [](PebbrixProgram& p) -> QWidget* { return p.designerWindow; },
                  [](PebbrixProgram& p) -> QWidget* { return p.designerWindow; }},
        KeyWindow{"palette", [](PebbrixProgram& p) -> QWidget* { return p.tilePalette; },
                  [](PebbrixProgram& p) -> QWidget* { return p.designerWindow; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpTest, PomocOpensTheHelpWithoutTakingTheFocus) {
  EXPECT_EQ(testWindow->helpButton->focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(testWindow->helpButton, Qt::LeftButton);
  HelpWindow* help = helpOf(testWindow);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpTest, EscapeClosesIt) {
  HelpWindow* help = showHelp(p->app.pictures, testWindow);
  ASSERT_TRUE(help->isVisible());
  // The key goes to the text inside, not to the window, so closing has to work from there.
  QTest::keyClick(help->text, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpTest, ShowsEveryTileOfAMazeWithThePictureTheBoardShows) {
  HelpWindow* help = showHelp(p->app.pictures, testWindow);
  const QString html = helpHtml();
  for (const tile::TileInfo* t = tile::begin(); t != tile::end(); ++t) {
    // Tiles that no maze file can hold, and the empty code, need no entry in the help.
    if (!t->fromFile || t->code == tile::None) continue;
    SCOPED_TRACE(t->name);
    const QString name = tileImageName(t->code);
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"%1\"").arg(name)));
    // Asks the document for the picture under the name used in the HTML. A name with no picture
    // behind it gives a null image, which fails the comparison below.
    const QVariant shown =
        help->text->document()->resource(QTextDocument::ImageResource, QUrl(name));
    const CellPicture onBoard = boardPicture(t->code);
    const QImage* picture = p->app.pictures.picture(onBoard.list, onBoard.index);
    ASSERT_TRUE(picture);
    // QImage's comparison also compares formats, so both sides are brought to one first. RGB32 has
    // no alpha, so transparency is not compared.
    EXPECT_EQ(shown.value<QImage>().convertToFormat(QImage::Format_RGB32),
              picture->convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(HelpTest, NamesEveryControlOfTheTestWindow) {
  const QString text = showHelp(p->app.pictures, testWindow)->text->toPlainText();
  // Every button a player can see, by its caption; the count's and the hidden ones' aside.
  for (QAbstractButton* b : testWindow->findChildren<QAbstractButton*>()) {
    // An empty caption is skipped because every text contains the empty string, so the check would
    // prove nothing.
    if (b == testWindow->diamondCount || b == testWindow->solveButton ||
        b == testWindow->importButton || b == testWindow->nextMazeButton || b->text().isEmpty())
      continue;
    EXPECT_TRUE(text.contains(b->text())) << b->objectName().toStdString();
  }
  for (int i = 0; i < testWindow->zoomChooser->count(); ++i)
    EXPECT_TRUE(text.contains(testWindow->zoomChooser->itemText(i)));
  // These words are written out here instead of being read from widgets, so a change of wording in
  // the help has to be made here as well.
  for (const char* word : {"Spowolnienie", "Dalej:", "F1", "F5", "Spacja", "Escape", "Pauza"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

}  // namespace
