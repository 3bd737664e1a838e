// The .maz text format and the last-file record "lastsave.txt".
//
// Reading either succeeds whole or leaves the target untouched; writing goes to a temporary file
// beside the target that is renamed over it, so a failed write never destroys the old file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "maze/grid.h"

struct MazeFile {
  std::uint8_t maxX = 0;
  std::uint8_t maxY = 0;
  std::int32_t quota = 0;  // the designer keeps all 32 bits, the game the low 16
  Grid grid;               // only columns 0..maxX, rows 0..maxY belong to the maze
};

// Parses `text` (the whole file) into `maze`. Only the maze area of `maze.grid` is written; the
// rest keeps what it held. On error `maze` is unchanged and `error` names `fileName` and the fault.
bool parseMaze(std::string_view text, const std::string& fileName, MazeFile& maze,
               std::string& error);
bool readMazeFile(const std::string& path, MazeFile& maze, std::string& error);

// The file's bytes: right-aligned fields (3, 4, 4 in the header, 4 per code), CR LF line ends.
std::string formatMaze(const MazeFile& maze);
bool writeMazeFile(const std::string& path, const MazeFile& maze, std::string& error);

// Last-file record: its first line, without the line end. Returns false when the file does not
// exist or cannot be read (`path` keeps its value then).
bool readLastFileRecord(const std::string& recordPath, std::string& path);
bool writeLastFileRecord(const std::string& recordPath, const std::string& path,
                         std::string& error);

// Replaces `path` with `content` through a temporary file in the same folder.
bool writeFileReplacing(const std::string& path, std::string_view content, std::string& error);
// Reads a whole file; false with a message when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& content, std::string& error);
