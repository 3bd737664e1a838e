// pebbrix-cli render in a build without the Qt side (PEBBRIX_BUILD_DESKTOP=OFF, as the sanitizer
// build is): there is nothing to draw the pictures with.
#include <ostream>

#include "cli/cli.h"

int renderMaze(const std::string&, const std::string&, const std::string&, std::ostream& err) {
  err << "pebbrix-cli: render is not part of this build (configured without the desktop side)\n";
  return 2;
}
