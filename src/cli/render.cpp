// pebbrix-cli render: not drawn yet.
#include <ostream>

#include "cli/cli.h"

int renderMaze(const std::string&, const std::string&, const std::string&, std::ostream& err) {
  err << "render: not available yet\n";
  return 2;
}
