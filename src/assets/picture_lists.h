// The twelve picture lists, filled once at start-up from the 192 .bmp files of pct32.
#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "maze/maze_file.h"

class PictureLists {
 public:
  // Appends a picture; returns its index, or -1 when the list refuses it (not 32 x 32).
  int append(PictureList list, const QImage& picture);
  int count(PictureList list) const;
  // Null when the list does not hold that picture.
  const QImage* picture(PictureList list, int index) const;
  void clear();

 private:
  std::array<std::vector<QImage>, kPictureListCount> lists_;
};

struct PictureLoadResult {
  enum Outcome { Complete, FileFailed, Refused } outcome = Complete;
  QString fileName;  // full name of the file that failed or was refused
  QString message;   // text for the user
  std::string english;  // the same in English, for pebbrix-cli
};

// "Nie można wczytać obrazka "FILE": WHY." and its English, for a picture file that cannot be read.
FileError pictureError(const QString& fileName, const QString& why);

// Loads every list in order, each file once. Stops at the first file that is missing or
// unreadable (FileFailed) or that a list refuses (Refused); the lists after it stay empty.
PictureLoadResult loadPictureLists(const QString& pictureFolder, PictureLists& lists);
