// pebbrix-cli generate: a fresh maze from a seed, kept only when the solver wins it, with the
// winning replay beside it.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

int generateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
