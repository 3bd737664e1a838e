// The test window's first drawing of a loaded maze: every cell straight from
// its picture file.
#pragma once
#include <QImage>
#include <QString>

#include "maze/grid.h"
#include "maze/maze_file.h"

// Draws columns firstColumn..lastColumn, rows firstRow..lastRow of `cells` into
// `board`, column by column, each cell as a white 32 x 32 square at (32x, 32y)
// with the picture of its code over it, read from `pictureFolder` +
// firstDrawingFile(code). A code without a picture (0, unknown) leaves the
// white square. A file that cannot be read stops the drawing: false, with
// `error` naming the file (in English and Polish; a QString gets the Polish
// text); the cells drawn before it stay drawn.
bool drawCellsFromFiles(QImage& board, const Grid& cells, int firstColumn, int lastColumn,
                        int firstRow, int lastRow, const QString& pictureFolder, FileError& error);
bool drawCellsFromFiles(QImage& board, const Grid& cells, int firstColumn, int lastColumn,
                        int firstRow, int lastRow, const QString& pictureFolder, QString& error);
