// pebbrix-cli: runs the game's rules on a maze without a window.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Draws a maze as the test window's first drawing does and saves it (PNG or BMP by extension).
// Returns the exit status; messages go to `err`.
int renderMaze(const std::string& mazePath, const std::string& outPath,
               const std::string& pictureFolder, std::ostream& err);
