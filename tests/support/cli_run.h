// Runs pebbrix-cli in-process and keeps what it printed and its exit status.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

struct CliResult {
  int status;
  std::string out, err;
};

inline CliResult cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runCli(args, out, err);
  return {status, out.str(), err.str()};
}
