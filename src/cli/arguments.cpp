// pebbrix-cli's usage errors and the reading of its maze files.
#include "cli/arguments.h"

#include <ostream>

#include "maze/maze_file.h"

int usage(std::ostream& err, const std::string& what) {
  err << "pebbrix-cli: " << what << "\nTry 'pebbrix-cli --help'.\n";
  return 2;
}

bool readMazeText(const std::string& path, std::string& text, std::ostream& err) {
  FileError error;
  MazeFile maze;
  if (readWholeFile(path, text, error, kMaxMazeFileBytes) && parseMaze(text, path, maze, error))
    return true;
  err << error.english << '\n';
  return false;
}
