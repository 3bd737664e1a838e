// run --frames: the board picture on a QImage, with the board window's own canvas. Hashing a
// large board whole after every frame would cost far more than the game, so the picture is
// hashed per 32 x 32 square: a frame rehashes only the squares drawn since the last one, and
// the picture's hash is the hash of all squares' hashes in row order.
#include "cli/frame_picture.h"

#include <QImage>
#include <algorithm>
#include <vector>

#include "assets/image_canvas.h"
#include "assets/picture_lists.h"
#include "assets/shared_names.h"
#include "drawing/board_drawing.h"

namespace {

constexpr int kSquare = 32;
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

std::uint64_t fnv(std::uint64_t h, const unsigned char* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    h ^= bytes[i];
    h *= kFnvPrime;
  }
  return h;
}

class QtFramePicture : public FramePicture, private Canvas {
 public:
  explicit QtFramePicture(QImage picture)
      : image_(std::move(picture)), canvas_(&image_, &lists_),
        columns_(image_.width() / kSquare), rows_(image_.height() / kSquare),
        squares_(static_cast<std::size_t>(columns_ * rows_)),
        dirty_(squares_.size(), true) {}

  PictureLists& lists() { return lists_; }
  Canvas& canvas() override { return *this; }

  std::uint64_t hash() override {
    for (int row = 0; row < rows_; ++row)
      for (int column = 0; column < columns_; ++column) {
        const std::size_t i = static_cast<std::size_t>(row * columns_ + column);
        if (dirty_[i]) squares_[i] = hashSquare(column, row);
        dirty_[i] = false;
      }
    return fnv(kFnvOffset, reinterpret_cast<const unsigned char*>(squares_.data()),
               squares_.size() * sizeof(std::uint64_t));
  }

 private:
  void DrawSprite(PictureList list, int x, int y, int index) override {
    canvas_.DrawSprite(list, x, y, index);
    const int left = std::max(0, x / kSquare), right = std::min(columns_ - 1, (x + kSquare - 1) / kSquare);
    const int top = std::max(0, y / kSquare), bottom = std::min(rows_ - 1, (y + kSquare - 1) / kSquare);
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column)
        dirty_[static_cast<std::size_t>(row * columns_ + column)] = true;
  }

  std::uint64_t hashSquare(int column, int row) const {
    std::uint64_t h = kFnvOffset;
    for (int line = 0; line < kSquare; ++line) {
      const auto* pixels = image_.constScanLine(row * kSquare + line) + 4 * column * kSquare;
      h = fnv(h, pixels, 4 * kSquare);
    }
    return h;
  }

  QImage image_;
  PictureLists lists_;
  ImageCanvas canvas_;
  int columns_, rows_;
  std::vector<std::uint64_t> squares_;
  std::vector<bool> dirty_;
};

}  // namespace

std::unique_ptr<FramePicture> makeFramePicture(const World& g, std::string& error) {
  QImage board(kSquare * (g.maxX + 1), kSquare * (g.maxY + 1), QImage::Format_RGB32);
  board.fill(Qt::white);
  auto picture = std::make_unique<QtFramePicture>(std::move(board));
  const PictureLoadResult loaded = loadPictureLists(pictureFolderOfThisProgram(), picture->lists());
  if (loaded.outcome != PictureLoadResult::Complete) {
    error = loaded.english;
    return nullptr;
  }
  // The maze as it is loaded, before its first frame.
  DrawBoard(picture->canvas(), g.cells, g.maxX, g.maxY);
  return picture;
}
