// Reading pebbrix-cli's arguments and its maze files.
#include "cli/arguments.h"

#include <ostream>

#include "maze/maze_file.h"

int usage(std::ostream& err, const std::string& what) {
  err << "pebbrix-cli: " << what << "\nTry 'pebbrix-cli --help'.\n";
  return 2;
}

bool parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& value) {
  if (text.empty() || text.size() > 20) return false;
  unsigned long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned>(c - '0');
    if (v > max) return false;
  }
  value = v;
  return true;
}

bool readMazeText(const std::string& path, std::string& text, std::ostream& err) {
  FileError error;
  MazeFile maze;
  if (readWholeFile(path, text, error, kMaxMazeFileBytes) && parseMaze(text, path, maze, error))
    return true;
  err << error.english << '\n';
  return false;
}
