// pebbrix-cli render: a maze drawn from the pictures the build drew, saved as PNG or BMP.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "drawing/picture_names.h"
#include "support/maze_picture.h"

namespace {

// Picture names are appended without a slash here, so pictureFileName has to supply the separator
// itself.
const std::string kPictures = PEBBRIX_BIN_DIR "/pct32";

// GoogleTest builds a new fixture for each test, so each gets its own empty folder, which is
// removed along with the fixture.
struct RenderTest : ::testing::Test {
  QTemporaryDir temp;
  std::string path(const char* name) const { return (temp.path() + "/" + name).toStdString(); }
  // The name is fixed, so a second call in the same test would overwrite the first maze. The space
  // in it makes every render here open a path containing one.
  std::string writeMaze(const std::vector<std::string>& rows) {
    const std::string file = path("a maze.maz");
    std::ofstream(file, std::ios::binary) << mazText(rows, 3);
    return file;
  }
};

// QImage finds images of different formats unequal, so both this picture and the board are brought
// to RGB32 before they are compared.
QImage picture(PictureList list, int index) {
  return QImage(QString::fromStdString(kPictures + pictureFileName(list, index)))
      .convertToFormat(QImage::Format_RGB32);
}

TEST_F(RenderTest, DrawsEveryCellFromItsPicture) {
  const std::string maze = writeMaze({"=====",
                                      "=P*O=",
                                      "=:#E=",
                                      "====="});
  // The upper case ending checks that the format is chosen from the name whatever its case.
  const std::vector<std::pair<const char*, const char*>> formats = {{"board.png", "PNG"},
                                                                    {"board.BMP", "BMP"}};
  for (const auto& [name, format] : formats) {
    std::ostringstream err;
    ASSERT_EQ(renderMaze(maze, path(name), kPictures, err), 0) << err.str();
    QImage board(QString::fromStdString(path(name)), format);
    // Five columns and four rows of 32 pixels make 160 x 128. A wrong size stops the test before
    // any cell is cut out.
    ASSERT_EQ(board.size(), QSize(5 * 32, 4 * 32)) << name;
    board = board.convertToFormat(QImage::Format_RGB32);
    // The cell in column x, row y starts at pixel (32x, 32y). So (32, 32) is the P, (64, 32) the *
    // beside it, and (96, 64) the E in column 3 of row 2.
    EXPECT_EQ(board.copy(0, 0, 32, 32), picture(il_inn, inn::BorderWall));
    EXPECT_EQ(board.copy(32, 32, 32, 32), picture(il_inn, inn::PlayerStanding));
    EXPECT_EQ(board.copy(64, 32, 32, 32), picture(il_dia, 15));
    EXPECT_EQ(board.copy(96, 64, 32, 32), picture(il_inn, inn::ClosedDoor));
  }
}

TEST_F(RenderTest, FindsThePicturesBesideTheProgram) {
  // The test program is built into the same folder as pebbrix-cli and pct32.
  const std::string maze = writeMaze({"==", "=="});
  std::ostringstream err;
  ASSERT_EQ(renderMaze(maze, path("b.png"), "", err), 0) << err.str();
  EXPECT_EQ(QImage(QString::fromStdString(path("b.png"))).size(), QSize(64, 64));
}

TEST_F(RenderTest, ReportsErrorsWithTheirExitStatus) {
  const std::string maze = writeMaze({"===", "=P=", "==="});
  // This folder exists but stays empty, so the render that is pointed at it fails on the first
  // picture it reads.
  QDir().mkpath(temp.path() + "/pct32");
  // A symbolic link to a device: the path exists, but what it leads to is not a regular file, and
  // the last case expects it to be refused for that.
  QFile::link(QStringLiteral("/dev/full"), temp.path() + "/full.png");
  struct Case {
    std::string maze, out, pictures;
    int status;
    // Text looked for anywhere in the error output. The case of the unreadable picture stops after
    // the colon, leaving the reason that follows unchecked.
    std::string mentions;
  } cases[] = {
      {path("none.maz"), path("x.png"), kPictures, 1,
       "Cannot read the file \"" + path("none.maz") + "\": No such file or directory.\n"},
      {maze, path("x.png"), path("pct32"), 1,
       "Cannot read the picture \"" + path("pct32") + pictureFileName(il_b_r, 0) + "\": "},
      {maze, path("x.jpg"), kPictures, 2, "x.jpg"},
      {maze, path("x"), kPictures, 2, ""},
      {maze, path("no such folder/x.png"), kPictures, 1,
       "Cannot write the file \"" + path("no such folder/x.png") +
           "\": No such file or directory.\n"},
      {maze, path("full.png"), kPictures, 1,
       "Cannot write the file \"" + path("full.png") + "\": it is not a regular file.\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    EXPECT_EQ(renderMaze(c.maze, c.out, c.pictures, err), c.status) << c.out;
    EXPECT_NE(err.str().find(c.mentions), std::string::npos) << err.str();
  }
}

TEST_F(RenderTest, WritesAPictureNamedAsLongAsTheFileSystemAllows) {
  const std::string maze = writeMaze({"==", "=="});
  // 251 letters and the four of ".png" reach the usual limit for one name. Saving through a
  // temporary file named by adding to this name would fail here.
  const std::string out = path((std::string(251, 'p') + ".png").c_str());  // 255 bytes
  std::ostringstream err;
  ASSERT_EQ(renderMaze(maze, out, kPictures, err), 0) << err.str();
  EXPECT_EQ(QImage(QString::fromStdString(out)).size(), QSize(64, 64));
}

}  // namespace
