// The first drawing: the whole maze (or a rectangle of it) drawn from the picture files by
// name, the one drawing that does not use the picture lists.
#include "assets/first_drawing.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

#include "assets/picture_lists.h"
#include "drawing/board_drawing.h"

namespace {
constexpr int kSquare = 32;
}

bool drawCellsFromFiles(QImage& board, const Grid& cells, int firstColumn, int lastColumn,
                        int firstRow, int lastRow, const QString& pictureFolder, FileError& error) {
  if (board.isNull()) return true;
  // A big maze holds a few thousand cells but only a dozen distinct files: each
  // is read once per drawing.
  QHash<QString, QImage> read;
  QPainter painter(&board);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (int x = firstColumn; x <= lastColumn; ++x) {
    for (int y = firstRow; y <= lastRow; ++y) {
      if (x < 0 || x > kMaxMaxX || y < 0 || y > kMaxMaxY) continue;
      const QRect square(kSquare * x, kSquare * y, kSquare, kSquare);
      if (!square.intersects(board.rect())) continue;
      painter.fillRect(square, Qt::white);
      const char* name = firstDrawingFile(cells.at(x, y));
      if (*name == '\0') continue;  // no picture for this code: the square stays white
      const QString fileName = pictureFolder + QString::fromLatin1(name);
      auto found = read.find(fileName);
      if (found == read.end()) {
        QImageReader reader(fileName);
        QImage picture = reader.read();
        if (picture.isNull()) {
          error = pictureError(fileName, reader.errorString());
          return false;
        }
        found = read.insert(fileName, picture.convertToFormat(QImage::Format_RGB32));
      }
      // A picture of another size stays inside its own square.
      painter.save();
      painter.setClipRect(square);
      painter.drawImage(square.topLeft(), *found);
      painter.restore();
    }
  }
  return true;
}

bool drawCellsFromFiles(QImage& board, const Grid& cells, int firstColumn, int lastColumn,
                        int firstRow, int lastRow, const QString& pictureFolder, QString& error) {
  FileError both;
  if (drawCellsFromFiles(board, cells, firstColumn, lastColumn, firstRow, lastRow, pictureFolder,
                         both))
    return true;
  error = QString::fromStdString(both.polish);
  return false;
}
