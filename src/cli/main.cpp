// pebbrix-cli entry point.
#include <exception>
#include <iostream>

#include "cli/cli.h"

int main(int argc, char* argv[]) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    return runCli(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    // Nothing is meant to get here; if something does, it is reported, not an abort.
    std::cerr << "pebbrix-cli: internal error: " << e.what() << '\n';
    return 4;
  }
}
