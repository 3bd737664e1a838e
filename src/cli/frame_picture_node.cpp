// run --frames in the WebAssembly build that Node.js runs: the same picture as the desktop's
// (frame_picture.cpp), without Qt. The pictures are the pct32 files beside the program, 24-bit
// BMP as the picture maker writes them, kept as the desktop keeps them (0xffRRGGBB a pixel);
// a square is copied over opaque, a picture no list holds leaves it white, and the picture is
// hashed per 32 x 32 square exactly as there, so that both print the same lines.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "cli/frame_picture.h"
#include "drawing/board_drawing.h"
#include "maze/maze_file.h"

namespace {

// One cell's picture and one hashed square share this side, so the picture's width and height
// divide by it without remainder.
constexpr int kSquare = 32;
constexpr std::uint32_t kWhite = 0xffffffffU;
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// FNV-1a: each byte is xored in before the multiplication. Passing an earlier result as `h`
// carries the hash on over the next run of bytes; a new hash starts from kFnvOffset.
std::uint64_t fnv(std::uint64_t h, const unsigned char* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    h ^= bytes[i];
    h *= kFnvPrime;
  }
  return h;
}

using Picture = std::array<std::uint32_t, kSquare * kSquare>;

// Goes from the highest byte down, so the bytes 20 01 00 00 (hex) give 0x120 = 288. The position
// isn't checked here: the caller must know that the string reaches `at + size`.
unsigned readLittle(const std::string& bytes, std::size_t at, int size) {
  unsigned value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// A 32 x 32, 24-bit, uncompressed BMP file's pixels, top row first; false with `why` otherwise.
bool readPicture(const std::string& path, Picture& picture, std::string& why) {
  std::string bytes;
  FileError error;
  if (!readWholeFile(path, bytes, error)) {
    why = error.english;
    return false;
  }
  // 54 bytes are the two headers of a plain BMP, so the header fields read below, up to byte 33,
  // exist.
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) {
    why = "The picture \"" + path + "\" is no BMP file.";
    return false;
  }
  const unsigned offset = readLittle(bytes, 10, 4);
  const auto width = static_cast<int>(readLittle(bytes, 18, 4));
  // Signed, because a negative height marks a file that stores its top row first.
  const auto height = static_cast<std::int32_t>(readLittle(bytes, 22, 4));
  const unsigned bits = readLittle(bytes, 28, 2), compression = readLittle(bytes, 30, 4);
  // The pixels take 32 rows of 96 bytes, 3072 in all. 96 is a multiple of 4, so BMP's row padding
  // adds nothing and rows follow each other directly.
  if (width != kSquare || (height != kSquare && height != -kSquare) || bits != 24 ||
      compression != 0 || bytes.size() < offset + 3u * kSquare * kSquare) {
    why = "The picture \"" + path + "\" is not a 32 x 32 picture of 24 bits.";
    return false;
  }
  for (int row = 0; row < kSquare; ++row) {
    const int line = height > 0 ? kSquare - 1 - row : row;  // bottom-up unless the height is negative
    for (int column = 0; column < kSquare; ++column) {
      const std::size_t at = offset + static_cast<std::size_t>(3 * (line * kSquare + column));
      // A pixel is stored blue, green, red: the bytes 10 20 30 (hex) become 0xff302010.
      const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
      picture[static_cast<std::size_t>(row * kSquare + column)] =
          0xff000000U | std::uint32_t{byte(2)} << 16 | std::uint32_t{byte(1)} << 8 | byte(0);
    }
  }
  return true;
}

// The folder this program's JavaScript was started from, ending in '/'.
EM_JS(int, programFolder, (char* buffer, int size), {
  return stringToUTF8(scriptDirectory, buffer, size);
});

class FilePicture : public FramePicture, private Canvas {
 public:
  // columns_ and rows_ are declared before squares_ and dirty_, which take their sizes from them;
  // keep that order. All squares start dirty, so the first hash() computes each one.
  FilePicture(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), kWhite),
        columns_(width / kSquare), rows_(height / kSquare),
        squares_(static_cast<std::size_t>(columns_ * rows_)), dirty_(squares_.size(), true) {}

  // Must succeed before anything is drawn, since DrawSprite paints white for a picture its list
  // lacks. On failure the lists stay partly filled, and makeFramePicture drops the object.
  bool load(std::string& error) {
    char folder[4096];
    programFolder(folder, sizeof folder);
    std::string base = std::string(folder) + "pct32";
    for (int l = 0; l < kPictureListCount; ++l)
      for (int i = 0; i < kPicturesPerList; ++i) {
        const std::string name = pictureFileName(static_cast<PictureList>(l), i);
        // A skipped name adds no entry, so positions in a list equal `i` only while no empty name
        // comes before a picture.
        if (name.empty()) continue;
        if (!readPicture(base + name, lists_[static_cast<std::size_t>(l)].emplace_back(), error))
          return false;
      }
    return true;
  }

  Canvas& canvas() override { return *this; }

  // Calling this again with nothing drawn in between rehashes no square and gives the same value.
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
  // Clips the sprite to the picture, copies what is left, then marks the squares it touched. At x
  // = -8, left is 0 and right is 24.
  void DrawSprite(PictureList list, int x, int y, int index) override {
    const int left = std::max(0, x), right = std::min(width_, x + kSquare);
    const int top = std::max(0, y), bottom = std::min(height_, y + kSquare);
    // Entirely outside: without this return the copy length below could be negative.
    if (left >= right || top >= bottom) return;
    const Picture* picture = nullptr;
    if (list >= 0 && list < kPictureListCount) {
      const auto& pictures = lists_[static_cast<std::size_t>(list)];
      if (index >= 0 && static_cast<std::size_t>(index) < pictures.size())
        picture = &pictures[static_cast<std::size_t>(index)];
    }
    for (int row = top; row < bottom; ++row) {
      // The source start skips what was clipped off: with x = -8 the copy begins at the picture's
      // column 8 and takes 24 pixels.
      std::uint32_t* line = &pixels_[static_cast<std::size_t>(row * width_ + left)];
      if (picture)
        std::memcpy(line, &(*picture)[static_cast<std::size_t>((row - y) * kSquare + left - x)],
                    sizeof(std::uint32_t) * static_cast<std::size_t>(right - left));
      else
        std::fill(line, line + (right - left), kWhite);
    }
    // `right` and `bottom` are exclusive, hence the - 1: a sprite at x = 32 marks column 1 only,
    // one at x = 40 marks columns 1 and 2.
    for (int row = top / kSquare; row <= (bottom - 1) / kSquare; ++row)
      for (int column = left / kSquare; column <= (right - 1) / kSquare; ++column)
        dirty_[static_cast<std::size_t>(row * columns_ + column)] = true;
  }

  // A square's lines lie width_ pixels apart in pixels_, so it is hashed as 32 runs of 128 bytes
  // with `h` carried from one to the next.
  std::uint64_t hashSquare(int column, int row) const {
    std::uint64_t h = kFnvOffset;
    for (int line = 0; line < kSquare; ++line) {
      const std::uint32_t* pixels =
          &pixels_[static_cast<std::size_t>((row * kSquare + line) * width_ + column * kSquare)];
      h = fnv(h, reinterpret_cast<const unsigned char*>(pixels), 4 * kSquare);
    }
    return h;
  }

  int width_, height_;
  std::vector<std::uint32_t> pixels_;
  std::array<std::vector<Picture>, kPictureListCount> lists_;
  int columns_, rows_;
  // squares_[i] is current only while dirty_[i] is false, so code that changes pixels_ must mark
  // the squares it touches.
  std::vector<std::uint64_t> squares_;
  std::vector<bool> dirty_;
};

}  // namespace

// maxX and maxY are the last cell's indexes, hence the + 1: a maxX of 79 gives 80 cells, 2560
// pixels.
std::unique_ptr<FramePicture> makeFramePicture(const World& g, std::string& error) {
  auto picture = std::make_unique<FilePicture>(kSquare * (g.maxX + 1), kSquare * (g.maxY + 1));
  if (!picture->load(error)) return nullptr;
  // The maze as it is loaded, before its first frame.
  DrawBoard(picture->canvas(), g.cells, g.maxX, g.maxY);
  return picture;
}
