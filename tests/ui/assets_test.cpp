// The picture side of the program: shared names, loading the picture lists, drawing sprites on
// the board image, the first drawing from files, and the pictures the build draws.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "assets/image_canvas.h"
#include "drawing/board_drawing.h"
#include "assets/picture_lists.h"
#include "assets/shared_names.h"
#include "maze/tiles.h"

namespace {

// Every picture gets its own colour, so a test can tell which file ended up where.
QRgb colourOf(int list, int index) { return qRgb(10 + list * 20, 10 + index * 15, 99); }

void writePicture(const QString& path, QRgb colour, int side = 32) {
  QDir().mkpath(path.left(path.lastIndexOf('/')));
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

QString fileOf(PictureList list, int index) {
  return QString::fromStdString(pictureFileName(list, index));
}

// A complete pct32 folder of one-colour pictures.
void writePictureFolder(const QString& folder) {
  for (int l = 0; l < kPictureListCount; ++l)
    for (int i = 0; i < kPicturesPerList; ++i)
      writePicture(folder + fileOf(static_cast<PictureList>(l), i), colourOf(l, i));
}

QString generatedPictures() { return QStringLiteral(PEBBRIX_BIN_DIR "/pct32"); }

TEST(SharedNames, AreBuiltFromTheProgramFolderAsItIs) {
  for (const QString& folder : {QStringLiteral("/opt/my games/Peb brix/"),
                               QStringLiteral("/opt/my games/Peb brix")}) {
    const SharedNames names = buildSharedNames(folder);
    EXPECT_EQ(names.sizeText, "32");
    EXPECT_EQ(names.pictureRoot, "/opt/my games/Peb brix/pct");
    EXPECT_EQ(names.pictureFolder(), "/opt/my games/Peb brix/pct32");
    EXPECT_EQ(names.mazeFolder, "/opt/my games/Peb brix/Maze/");
    EXPECT_EQ(names.lastSavePath, "/opt/my games/Peb brix/lastsave.txt");
    EXPECT_TRUE(names.lastFileName.isEmpty());
  }
}

TEST(LoadPictureLists, FillsEveryListInOrderFromAFolderWithSpaces) {
  QTemporaryDir temp;
  const QString folder = temp.path() + "/my games/pct32";
  writePictureFolder(folder);
  PictureLists lists;
  const PictureLoadResult result = loadPictureLists(folder, lists);
  ASSERT_EQ(result.outcome, PictureLoadResult::Complete) << result.message.toStdString();
  for (int l = 0; l < kPictureListCount; ++l) {
    const auto list = static_cast<PictureList>(l);
    ASSERT_EQ(lists.count(list), 16) << l;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(lists.picture(list, i)->pixel(5, 5), colourOf(l, i));
  }
  EXPECT_EQ(lists.picture(il_dia, 16), nullptr);
}

TEST(LoadPictureLists, StopsAtAMissingFileAndLeavesTheLaterListsEmpty) {
  QTemporaryDir temp;
  writePictureFolder(temp.path());
  const QString missing = temp.path() + fileOf(il_bum, 6);
  ASSERT_TRUE(QFile::remove(missing));
  PictureLists lists;
  const PictureLoadResult result = loadPictureLists(temp.path(), lists);
  EXPECT_EQ(result.outcome, PictureLoadResult::FileFailed);
  EXPECT_EQ(result.fileName, missing);
  EXPECT_TRUE(result.message.contains(missing)) << result.message.toStdString();
  EXPECT_EQ(lists.count(il_dev), 16);
  EXPECT_EQ(lists.count(il_bum), 6);
  EXPECT_EQ(lists.count(il_inn), 0);
}

TEST(LoadPictureLists, RefusesAPictureThatIsNot32By32) {
  QTemporaryDir temp;
  writePictureFolder(temp.path());
  const QString small = temp.path() + fileOf(il_dia, 2);
  writePicture(small, qRgb(1, 2, 3), 16);
  PictureLists lists;
  const PictureLoadResult result = loadPictureLists(temp.path(), lists);
  EXPECT_EQ(result.outcome, PictureLoadResult::Refused);
  EXPECT_EQ(result.fileName, small);
  EXPECT_EQ(result.message, "XXX" + small);
  EXPECT_EQ(lists.count(il_dia), 2);
  EXPECT_EQ(lists.count(il_mot), 0);
}

TEST(LoadPictureLists, ReadsEveryPictureTheBuildDrew) {
  PictureLists lists;
  const PictureLoadResult result = loadPictureLists(generatedPictures(), lists);
  ASSERT_EQ(result.outcome, PictureLoadResult::Complete) << result.message.toStdString();
}

// A picture that slides leaves a 2-pixel strip of its old square unpainted each frame; that strip
// must be the Empty colour or the board keeps trails.
TEST(GeneratedPictures, MovingPicturesKeepAnEmptyMarginOfTwoPixels) {
  PictureLists lists;
  ASSERT_EQ(loadPictureLists(generatedPictures(), lists).outcome, PictureLoadResult::Complete);
  const QImage* empty = lists.picture(il_inn, inn::Empty);
  const QRgb cave = empty->pixel(0, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(empty->pixel(x, y), cave) << "pust.bmp is not flat";

  std::vector<std::pair<PictureList, int>> moving;
  for (PictureList list : {il_b_r, il_b_l, il_b_pl, il_b_pr, il_b_f, il_b_b, il_dia, il_mot, il_dev})
    for (int i = 0; i < 16; ++i) moving.emplace_back(list, i);
  for (int still : {inn::Stone, inn::Bomb, inn::PlayerStanding, inn::PlayerIdle1, inn::PlayerIdle2})
    moving.emplace_back(il_inn, still);
  for (const auto& [list, index] : moving) {
    const QImage* picture = lists.picture(list, index);
    int stray = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const bool margin = x < 2 || y < 2 || x >= 30 || y >= 30;
        if (margin && picture->pixel(x, y) != cave) ++stray;
      }
    EXPECT_EQ(stray, 0) << pictureFileName(list, index);
  }
}

TEST(ImageCanvas, DrawsAWhiteSquareThenThePictureOpaque) {
  PictureLists lists;
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(qRgba(200, 10, 10, 0));  // alpha is ignored: pictures are opaque
  picture.setPixel(0, 0, qRgba(1, 2, 3, 255));
  ASSERT_EQ(lists.append(il_dia, picture), 0);
  EXPECT_EQ(lists.append(il_dia, QImage(31, 32, QImage::Format_RGB32)), -1);

  // The board in the program's own format and in one that takes the painter's way.
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
    QImage board(96, 64, format);
    board.fill(Qt::black);
    ImageCanvas canvas(&board, &lists);
    canvas.DrawSprite(il_dia, 10, 20, 0);
    EXPECT_EQ(board.pixel(10, 20), qRgb(1, 2, 3));
    EXPECT_EQ(board.pixel(41, 51), qRgb(200, 10, 10));
    EXPECT_EQ(board.pixel(42, 20), qRgb(0, 0, 0));
    EXPECT_EQ(board.pixel(10, 52), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.takeDirty(), QRect(10, 20, 32, 32));
    EXPECT_TRUE(canvas.takeDirty().isNull());

    // A picture the list does not hold leaves the white square; a square over the edge is
    // clipped, and so is the dirty rectangle.
    canvas.DrawSprite(il_dia, 80, 40, 1);
    EXPECT_EQ(board.pixel(80, 40), qRgb(255, 255, 255));
    EXPECT_EQ(board.pixel(95, 63), qRgb(255, 255, 255));
    EXPECT_EQ(board.pixel(79, 40), qRgb(0, 0, 0));
    canvas.DrawSprite(il_dia, -16, -16, 0);
    EXPECT_EQ(board.pixel(0, 0), qRgb(200, 10, 10));
    EXPECT_EQ(canvas.takeDirty(), QRect(0, 0, 96, 64));
  }
}

// A maze drawn whole: each cell its code's picture from the lists, a code without one white.
TEST(WholeBoard, DrawsEachCellWithItsPicture) {
  QTemporaryDir temp;
  writePictureFolder(temp.path());
  PictureLists lists;
  ASSERT_EQ(loadPictureLists(temp.path(), lists).outcome, PictureLoadResult::Complete);
  Grid cells;
  cells.set(0, 0, tile::Wall);
  cells.set(1, 0, tile::Diamond);
  cells.set(0, 1, tile::Player);
  cells.set(1, 1, tile::None);
  cells.set(2, 1, 77);  // no such tile
  QImage board(96, 64, QImage::Format_RGB32);
  board.fill(Qt::black);
  ImageCanvas canvas(&board, &lists);
  DrawBoard(canvas, cells, 2, 1);
  EXPECT_EQ(board.pixel(31, 31), colourOf(il_inn, inn::Wall));
  EXPECT_EQ(board.pixel(32, 0), colourOf(il_dia, 15));
  EXPECT_EQ(board.pixel(0, 32), colourOf(il_inn, inn::PlayerStanding));
  EXPECT_EQ(board.pixel(40, 40), qRgb(255, 255, 255));
  EXPECT_EQ(board.pixel(95, 63), qRgb(255, 255, 255));
}

}  // namespace
