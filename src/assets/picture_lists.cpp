// The twelve picture lists and their loading from the pct32 folder: eleven
// animations of 16 frames and sixteen still pictures, every file read once, in
// a fixed order (the files are named in drawing/picture_names.h).
#include "assets/picture_lists.h"

#include <QImageReader>

namespace {

// Keeps the tile pictures in memory and fills them from disk. The loader takes the lists in the
// order of their enum values and hands each decoded file to append, so a picture's index is its
// place in that reading order. Drawing code then asks by list and index, and gets null for a pair
// that is not held.
constexpr int kPictureSide = 32;

bool validList(PictureList list) { return list >= 0 && list < kPictureListCount; }

}  // namespace

int PictureLists::append(PictureList list, const QImage& picture) {
  // ImageCanvas copies rows of 32 pixels without asking a picture's size; this check keeps those
  // copies inside the picture.
  if (!validList(list) || picture.isNull() || picture.width() != kPictureSide ||
      picture.height() != kPictureSide)
    return -1;
  // Drawn opaque: whatever alpha the file had is dropped.
  std::vector<QImage>& pictures = lists_[static_cast<std::size_t>(list)];
  // RGB32 is also the format that lets ImageCanvas copy rows instead of painting.
  pictures.push_back(picture.convertToFormat(QImage::Format_RGB32));
  return static_cast<int>(pictures.size()) - 1;
}

int PictureLists::count(PictureList list) const {
  return validList(list) ? static_cast<int>(lists_[static_cast<std::size_t>(list)].size()) : 0;
}

const QImage* PictureLists::picture(PictureList list, int index) const {
  if (!validList(list) || index < 0 || index >= count(list)) return nullptr;
  // The pointer goes into the vector, so a later append to this list or a clear can leave it
  // dangling.
  return &lists_[static_cast<std::size_t>(list)][static_cast<std::size_t>(index)];
}

void PictureLists::clear() {
  for (auto& pictures : lists_) pictures.clear();
}

FileError pictureError(const QString& fileName, const QString& why) {
  const std::string file = "\"" + fileName.toStdString() + "\": " + why.toStdString() + ".";
  return {"Cannot read the picture " + file, "Nie można wczytać obrazka " + file};
}

PictureLoadResult loadPictureLists(const QString& pictureFolder, PictureLists& lists) {
  // A second load starts from empty lists, so the indices begin at 0 again.
  lists.clear();
  PictureLoadResult result;
  for (int l = 0; l < kPictureListCount; ++l) {
    const auto list = static_cast<PictureList>(l);
    for (int i = 0; i < kPicturesPerList; ++i) {
      const QString fileName =
          pictureFolder + QString::fromStdString(pictureFileName(list, i));
      QImageReader reader(fileName);
      const QImage picture = reader.read();
      if (picture.isNull()) {
        // What was appended before stays: a failure at i = 5 of list 2 leaves lists 0 and 1 full
        // and five pictures in list 2.
        result.outcome = PictureLoadResult::FileFailed;
        result.fileName = fileName;
        const FileError error = pictureError(fileName, reader.errorString());
        result.message = QString::fromStdString(error.polish);
        result.english = error.english;
        return result;
      }
      if (lists.append(list, picture) < 0) {
        result.outcome = PictureLoadResult::Refused;
        result.fileName = fileName;
        result.message = QStringLiteral("XXX") + fileName;
        result.english = "The picture \"" + fileName.toStdString() + "\" is not 32 x 32 pixels.";
        return result;
      }
    }
  }
  return result;
}
