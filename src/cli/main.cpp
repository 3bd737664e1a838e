// pebbrix-cli entry point.
#include <unistd.h>

#include <exception>
#include <iostream>

#include "cli/cli.h"
#include "cli/output.h"

int main(int argc, char* argv[]) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Standard output through a buffer that keeps why a write failed; a person at a terminal
    // sees each line at once.
    DescriptorOutput buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    if (::isatty(STDOUT_FILENO)) out.setf(std::ios::unitbuf);
    return runCli(args, out, std::cerr);
  } catch (const std::exception& e) {
    // Nothing is meant to get here; if something does, it is reported, not an abort.
    std::cerr << "pebbrix-cli: internal error: " << e.what() << '\n';
    return 4;
  }
}
