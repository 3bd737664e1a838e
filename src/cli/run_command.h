// pebbrix-cli run: plays a maze through the game session without a window, printing the states,
// what happened and the frames' pictures as it goes.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
