// The board picture of `run --frames`: drawn as the board window draws it (the first drawing from
// the picture files, then every frame through the picture lists, 32 pixels a cell), so that a
// line per frame can say what a player would have seen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "drawing/canvas.h"
#include "world/world.h"

class FramePicture {
 public:
  virtual ~FramePicture() = default;
  // Where the game draws its frames.
  virtual Canvas& canvas() = 0;
  // A 64-bit hash of the whole picture as it stands.
  virtual std::uint64_t hash() = 0;
};

// The picture of the maze loaded into `g`, with its first drawing done, using the pictures in
// the pct32 folder of this program (pictureFolderOfThisProgram). Null, with `error` set, when
// this build draws no pictures or a picture file cannot be read.
std::unique_ptr<FramePicture> makeFramePicture(const World& g, std::string& error);
