// pebbrix-cli render: a maze drawn whole as the game shows it before its first frame,
// saved as a picture file, for looking at mazes and tile pictures without
// starting the game.
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <ostream>

#include "assets/image_canvas.h"
#include "assets/picture_lists.h"
#include "assets/shared_names.h"
#include "cli/arguments.h"
#include "cli/cli.h"
#include "drawing/board_drawing.h"
#include "game/game_setup.h"
#include "world/world.h"
#include "maze/maze_file.h"

namespace {

constexpr int kSquare = 32;

}  // namespace

int renderMaze(const std::string& mazePath, const std::string& outPath,
               const std::string& pictureFolder, std::ostream& err) {
  const QString out = QString::fromStdString(outPath);
  const QString suffix = QFileInfo(out).suffix().toLower();
  if (QFileInfo(out).fileName().isEmpty() || (suffix != "png" && suffix != "bmp")) {
    err << "pebbrix-cli: render writes a .png or .bmp file, not \"" << outPath << "\"\n";
    return 2;
  }

  std::string text, polish;
  if (!readMazeText(mazePath, text, err)) return 1;
  World g;
  if (!loadMazeTextIntoGame(g, text, mazePath, polish)) {
    err << "pebbrix-cli: the maze was read but cannot be loaded\n";  // never: it was just read
    return 1;
  }

  QImage board(kSquare * (g.maxX + 1), kSquare * (g.maxY + 1), QImage::Format_RGB32);
  board.fill(Qt::white);
  const QString folder =
      pictureFolder.empty() ? pictureFolderOfThisProgram() : QString::fromStdString(pictureFolder);
  PictureLists lists;
  const PictureLoadResult loaded = loadPictureLists(folder, lists);
  if (loaded.outcome != PictureLoadResult::Complete) {
    err << loaded.english << '\n';
    return 1;
  }
  ImageCanvas canvas(&board, &lists);
  DrawBoard(canvas, g.cells, g.maxX, g.maxY);

  // Encoded in memory, then saved by the one writer of every file the program makes.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, suffix == "png" ? "PNG" : "BMP");
  if (!writer.write(board)) {
    err << "pebbrix-cli: cannot write \"" << escapeForMessage(outPath)
        << "\": " << writer.errorString().toStdString() << '\n';
    return 1;
  }
  FileError error;
  if (!writeFileReplacing(outPath, std::string_view(bytes.constData(), bytes.size()), error)) {
    err << error.english << '\n';
    return 1;
  }
  return 0;
}
