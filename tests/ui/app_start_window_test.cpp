// The start window: its place and controls, the names and pictures its creation loads, and the
// three buttons.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/start_window.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

TEST(StartWindow, OpensSmallAndBlackAtTheTopLeftWithItsControls) {
  ProgramFolder folder;
  folder.create();
  TF1& F1 = *folder.program->F1;
  F1.show();

  EXPECT_EQ(F1.windowTitle(), QStringLiteral("Pebbrix - free ver.0.15"));
  EXPECT_EQ(F1.pos(), QPoint(0, 0));
  EXPECT_EQ(F1.size(), QSize(290, 90));
  EXPECT_EQ(F1.palette().color(QPalette::Window), QColor(Qt::black));

  auto* proj = F1.findChild<QPushButton*>(QStringLiteral("Btt_proj"));
  auto* game = F1.findChild<QPushButton*>(QStringLiteral("Btt_game"));
  auto* quit = F1.findChild<QToolButton*>(QStringLiteral("SpButt_quitt"));
  auto* label = F1.findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_TRUE(proj && game && quit && label);
  EXPECT_EQ(proj->text(), QStringLiteral("Projekt"));
  EXPECT_EQ(proj->geometry(), QRect(64, 32, 97, 25));
  EXPECT_EQ(game->text(), QStringLiteral("Test"));
  EXPECT_EQ(game->geometry(), QRect(168, 32, 105, 25));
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
  EXPECT_FALSE(folder.program->Form1->isVisible());
  EXPECT_FALSE(folder.program->Form1proj->isVisible());
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
}

TEST(StartWindow, BuildsTheNamesFromTheProgramFolderAndLoadsEveryPicture) {
  ProgramFolder folder;
  folder.create();
  const SharedNames& names = folder.program->app.names;
  const QString base = folder.path() + QLatin1Char('/');
  EXPECT_EQ(names.mazeFolder, base + QStringLiteral("Maze/"));
  EXPECT_EQ(names.lastSavePath, base + QStringLiteral("lastsave.txt"));
  EXPECT_EQ(names.pictureFolder(), base + QStringLiteral("pct32"));
  EXPECT_TRUE(names.lastFileName.isEmpty());
  for (int list = 0; list < kPictureListCount; ++list)
    EXPECT_EQ(folder.program->app.pictures.count(static_cast<PictureList>(list)), 16) << list;
}

struct BrokenPicture {
  const char* file;   // below pct32
  bool refused;       // replaced by a picture of the wrong size rather than removed
};
void PrintTo(const BrokenPicture& b, std::ostream* os) {
  *os << b.file << (b.refused ? " refused" : " missing");
}

class StartWindowBrokenPicture : public ::testing::TestWithParam<BrokenPicture> {};

TEST_P(StartWindowBrokenPicture, NamesTheFileAndGoesOnOrEnds) {
  ProgramFolder folder;
  const QString file = folder.path() + QStringLiteral("/pct32") + QString::fromLatin1(GetParam().file);
  QFile::remove(file);
  if (GetParam().refused) QImage(16, 16, QImage::Format_RGB32).save(file, "BMP");
  folder.create();

  if (GetParam().refused) {
    EXPECT_EQ(folder.dialogs.messages, QStringList{QStringLiteral("XXX") + file});
    EXPECT_TRUE(folder.program->F1->endRequested());
  } else {
    ASSERT_EQ(folder.dialogs.errors.size(), 1);
    EXPECT_TRUE(folder.dialogs.errors[0].contains(file)) << folder.dialogs.errors[0].toStdString();
    EXPECT_FALSE(folder.program->F1->endRequested());
    EXPECT_EQ(folder.program->app.pictures.count(il_bum), 6);
    EXPECT_EQ(folder.program->app.pictures.count(il_inn), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, StartWindowBrokenPicture,
                         ::testing::Values(BrokenPicture{"/boom/bo07.bmp", false},
                                           BrokenPicture{"/wall.bmp", true}),
                         [](const auto& info) { return info.param.refused ? "refused" : "missing"; });

TEST(StartWindow, TestShowsTheTestWindowModallyUntilItsQuitButton) {
  ProgramFolder folder;
  folder.create();
  PebbrixProgram& p = *folder.program;
  p.F1->show();
  bool sawModal = false;
  QTimer::singleShot(0, [&] {
    sawModal = QApplication::activeModalWidget() == p.Form1 && p.Form1->isVisible();
    p.Form1->findChild<QToolButton*>(QStringLiteral("SpButt_quit"))->click();
  });
  p.F1->findChild<QPushButton*>(QStringLiteral("Btt_game"))->click();
  EXPECT_TRUE(sawModal);
  EXPECT_FALSE(p.Form1->isVisible());
  EXPECT_TRUE(p.F1->isVisible());
}

TEST(StartWindow, ProjektRunsTheDesignerAndThenClosesThePalette) {
  ProgramFolder folder;
  folder.create();
  PebbrixProgram& p = *folder.program;
  p.F1->show();
  bool sawModal = false;
  QTimer::singleShot(0, [&] {
    sawModal = QApplication::activeModalWidget() == p.Form1proj;
    p.Form_proj_paleta->show();
    p.Form1proj->reject();
  });
  p.F1->findChild<QPushButton*>(QStringLiteral("Btt_proj"))->click();
  EXPECT_TRUE(sawModal);
  EXPECT_FALSE(p.Form_proj_paleta->isVisible());
}

TEST(StartWindow, FailureInAWindowsCreationIsReportedAndTheProgramGoesOn) {
  ProgramFolder folder;
  folder.dialogs.clockFails = true;  // the test window's creation seeds the lava from the clock
  folder.create();
  PebbrixProgram& p = *folder.program;
  EXPECT_EQ(folder.dialogs.errors, QStringList{QStringLiteral("zegar nie odpowiada")});
  ASSERT_TRUE(p.Form1 && p.Form_pct);
  EXPECT_FALSE(p.F1->endRequested());
  // The windows created after it are there and set up.
  EXPECT_NE(p.app.game.canvas, nullptr);
  EXPECT_NE(p.app.game.platform, nullptr);
  EXPECT_NE(p.app.game.countDisplay, nullptr);
}

TEST(StartWindow, QuitButtonClosesTheStartWindow) {
  ProgramFolder folder;
  folder.create();
  folder.program->F1->show();
  folder.program->F1->findChild<QToolButton*>(QStringLiteral("SpButt_quitt"))->click();
  EXPECT_FALSE(folder.program->F1->isVisible());
}

}  // namespace
