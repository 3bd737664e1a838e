// The start window: its place and controls, the names and pictures its creation loads, and the
// three buttons.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/start_window.h"
#include "desktop/help_window.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

// Each test builds a ProgramFolder, calls create() to start the program inside it, and then works
// through folder.program, finding controls by object name and clicking them as a user would. The
// pictures are loaded during create(), so a test that wants a damaged picture changes the file
// before that call. What the program reports is read back from folder.dialogs. The button tests
// check window state right after a click, while the last test runs the real event loop to see the
// program end.
TEST(StartWindow, OpensSmallAndBlackAtTheTopLeftWithItsControls) {
  ProgramFolder folder;
  folder.create();
  StartWindow& startWindow = *folder.program->startWindow;
  startWindow.show();

  EXPECT_EQ(startWindow.windowTitle(), QStringLiteral("Pebbrix - free ver.0.15"));
  EXPECT_EQ(startWindow.pos(), QPoint(0, 0));
  EXPECT_EQ(startWindow.size(), QSize(290, 90));
  EXPECT_EQ(startWindow.palette().color(QPalette::Window), QColor(Qt::black));

  auto* proj = startWindow.findChild<QPushButton*>(QStringLiteral("Btt_proj"));
  auto* game = startWindow.findChild<QPushButton*>(QStringLiteral("Btt_game"));
  auto* quit = startWindow.findChild<QToolButton*>(QStringLiteral("SpButt_quitt"));
  auto* label = startWindow.findChild<QLabel*>(QStringLiteral("Label1"));
  // ASSERT leaves the test here if a name is not found, before the null pointer would be used
  // below.
  ASSERT_TRUE(proj && game && quit && label);
  EXPECT_EQ(proj->text(), QStringLiteral("Projekt"));
  EXPECT_EQ(proj->geometry(), QRect(64, 32, 97, 25));
  EXPECT_EQ(game->text(), QStringLiteral("Test"));
  EXPECT_EQ(game->geometry(), QRect(168, 32, 105, 25));
  // pixelSize() gives -1 for a font set in points, so this also requires the size to be set in
  // pixels.
  EXPECT_EQ(proj->font().pixelSize(), 16);
  EXPECT_EQ(game->palette().color(QPalette::ButtonText), QColor(Qt::yellow));
  EXPECT_EQ(quit->geometry(), QRect(8, 8, 49, 49));
  EXPECT_EQ(quit->toolTip(), QStringLiteral("Zakończ program"));
  EXPECT_FALSE(quit->icon().isNull());
  EXPECT_EQ(label->text(), QStringLiteral("Projektowanie i testowanie labiryntu"));
  EXPECT_EQ(label->pos(), QPoint(64, 8));
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(label->font().pixelSize(), 11);
  EXPECT_EQ(proj->nextInFocusChain(), game);

  // Only the start window is on the screen.
  EXPECT_FALSE(folder.program->testWindow->isVisible());
  EXPECT_FALSE(folder.program->designerWindow->isVisible());
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
}

TEST(StartWindow, BuildsTheNamesFromTheProgramFolderAndLoadsEveryPicture) {
  ProgramFolder folder;
  folder.create();
  const SharedNames& names = folder.program->app.names;
  const QString base = folder.path() + QLatin1Char('/');
  EXPECT_EQ(names.mazeFolder, base + QStringLiteral("Maze/"));
  EXPECT_EQ(names.lastSavePath, base + QStringLiteral("lastsave.txt"));
  // No slash at the end, unlike mazeFolder: the picture file names bring their own leading slash.
  EXPECT_EQ(names.pictureFolder(), base + QStringLiteral("pct32"));
  EXPECT_TRUE(names.lastFileName.isEmpty());
  for (int list = 0; list < kPictureListCount; ++list)
    EXPECT_EQ(folder.program->app.pictures.count(static_cast<PictureList>(list)), 16) << list;
}

struct BrokenPicture {
  const char* file;   // below pct32
  bool refused;       // replaced by a picture of the wrong size rather than removed
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenPicture.
void PrintTo(const BrokenPicture& b, std::ostream* os) {
  *os << b.file << (b.refused ? " refused" : " missing");
}

class StartWindowBrokenPicture : public ::testing::TestWithParam<BrokenPicture> {};

TEST_P(StartWindowBrokenPicture, NamesTheFileAndGoesOnOrEnds) {
  ProgramFolder folder;
  const QString file =
      folder.path() + QStringLiteral("/pct32") + QString::fromLatin1(GetParam().file);
  // This must come before create(), which reads the pictures.
  QFile::remove(file);
  if (GetParam().refused) QImage(16, 16, QImage::Format_RGB32).save(file, "BMP");
  folder.create();

  if (GetParam().refused) {
    // Comparing the whole list also proves that there was exactly one message.
    EXPECT_EQ(folder.dialogs.messages, QStringList{QStringLiteral("XXX") + file});
    EXPECT_TRUE(folder.program->startWindow->endRequested());
  } else {
    // ASSERT, because errors[0] below needs an entry to exist.
    ASSERT_EQ(folder.dialogs.errors.size(), 1);
    EXPECT_TRUE(folder.dialogs.errors[0].contains(file)) << folder.dialogs.errors[0].toStdString();
    EXPECT_FALSE(folder.program->startWindow->endRequested());
    // bo07.bmp has index 6, so indexes 0 to 5 were loaded before the failure; il_inn comes later
    // and stays empty.
    EXPECT_EQ(folder.program->app.pictures.count(il_bum), 6);
    EXPECT_EQ(folder.program->app.pictures.count(il_inn), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, StartWindowBrokenPicture,
                         ::testing::Values(BrokenPicture{"/boom/bo07.bmp", false},
                                           BrokenPicture{"/wall.bmp", true}),
                         [](const auto& info) {
                           // Test names must be unique within a suite, so a second missing or
                           // refused picture would need a name of its own here.
                           return info.param.refused ? "refused" : "missing";
                         });

TEST(StartWindow, TestShowsTheTestWindowModallyUntilItsQuitButton) {
  ProgramFolder folder;
  folder.create();
  PebbrixProgram& p = *folder.program;
  p.startWindow->show();
  // The click has to return while the test window is still open; a handler that waited for the
  // window to close would hang the test here.
  p.startWindow->findChild<QPushButton*>(QStringLiteral("Btt_game"))->click();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), p.testWindow);
  EXPECT_TRUE(p.testWindow->isVisible());
  p.testWindow->findChild<QToolButton*>(QStringLiteral("SpButt_quit"))->click();
  EXPECT_FALSE(p.testWindow->isVisible());
  EXPECT_TRUE(p.startWindow->isVisible());
}

TEST(StartWindow, ProjektRunsTheDesignerAndThenClosesThePalette) {
  ProgramFolder folder;
  folder.create();
  PebbrixProgram& p = *folder.program;
  p.startWindow->show();
  p.startWindow->findChild<QPushButton*>(QStringLiteral("Btt_proj"))->click();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), p.designerWindow);
  // Shown by hand, so that finding it hidden after reject() means something.
  p.tilePalette->show();
  p.designerWindow->reject();
  EXPECT_FALSE(p.tilePalette->isVisible());
}

TEST(StartWindow, QuitButtonClosesTheStartWindow) {
  ProgramFolder folder;
  folder.create();
  folder.program->startWindow->show();
  folder.program->startWindow->findChild<QToolButton*>(QStringLiteral("SpButt_quitt"))->click();
  EXPECT_FALSE(folder.program->startWindow->isVisible());
}

// Qt's own quitting after the last window closes cannot end the loop here, since the help is still
// visible; closing the start window has to do it.
TEST(StartWindow, ClosingItEndsTheProgramWhateverElseIsOpen) {
  ProgramFolder folder;
  folder.create();
  PebbrixProgram& p = *folder.program;
  p.startWindow->show();
  // The help, opened from the start window, stays open when the start window closes.
  QWidget* help = showHelp(p.app.pictures, p.startWindow.get());
  ASSERT_TRUE(help->isVisible());
  // Queued so that it runs inside exec(); a quit asked for before the loop starts would have no
  // effect.
  QTimer::singleShot(0, p.startWindow.get(), [&] { p.startWindow->close(); });
  // Should the program not end, this ends the loop with another code.
  QTimer guard;
  // A local timer dies with the test, so it cannot fire later and end another test's loop.
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
