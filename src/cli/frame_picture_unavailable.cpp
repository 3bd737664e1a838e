// run --frames in a build without the Qt side: there is nothing to draw the pictures with.
#include "cli/frame_picture.h"

std::unique_ptr<FramePicture> makeFramePicture(const World&, std::string& error) {
  error = "pebbrix-cli: --frames is not part of this build (configured without the desktop side)";
  return nullptr;
}
