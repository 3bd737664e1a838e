// The .maz text format and the last-file record "lastsave.txt".
//
// Reading either succeeds whole or leaves the target untouched; writing goes to a temporary file
// beside the target that is renamed over it, so a failed write never destroys the old file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maze/grid.h"

// Why a file could not be read or written: the same message in English, for the command-line
// tool, and in Polish, for the windows. The readers and writers below that take a plain string
// give the Polish text.
struct FileError {
  std::string english;
  std::string polish;
};

struct MazeFile {
  std::uint8_t maxX = 0;
  std::uint8_t maxY = 0;
  std::int32_t quota = 0;  // the designer keeps all 32 bits, the game the low 16
  Grid grid;               // only columns 0..maxX, rows 0..maxY belong to the maze
};

// Parses `text` (the whole file, a leading byte order mark skipped) into `maze`. Only the maze
// area of `maze.grid` is written; the rest keeps what it held. Refused: a token that is not a
// 32-bit integer, a size or code outside 0..255, a maze above 81 x 61, a file that ends before
// its header or its last column is complete. On error `maze` is unchanged and `error` names
// `fileName` and the fault.
bool parseMaze(std::string_view text, const std::string& fileName, MazeFile& maze,
               FileError& error);
bool parseMaze(std::string_view text, const std::string& fileName, MazeFile& maze,
               std::string& error);
bool readMazeFile(const std::string& path, MazeFile& maze, FileError& error);
bool readMazeFile(const std::string& path, MazeFile& maze, std::string& error);

// The file's bytes: right-aligned fields (3, 4, 4 in the header, 4 per code), CR LF line ends.
std::string formatMaze(const MazeFile& maze);
bool writeMazeFile(const std::string& path, const MazeFile& maze, std::string& error);

// Last-file record: its first line, without the line end. Returns false when the file does not
// exist or cannot be read (`path` keeps its value then); `error` stays empty for a missing record
// and names the fault otherwise (a folder in its place, a folder that cannot be searched, ...).
bool readLastFileRecord(const std::string& recordPath, std::string& path);
bool readLastFileRecord(const std::string& recordPath, std::string& path, std::string& error);
bool writeLastFileRecord(const std::string& recordPath, const std::string& path,
                         std::string& error);

// Replaces `path` with `content`: a temporary file, created exclusively in the target's folder,
// is written, flushed to the disk and renamed over the target. A symbolic link is followed, so
// the file it points to is replaced and the link stays; a replaced file keeps its permissions
// and, as far as the writer may give them, its owner and group. The temporary's name is short
// whatever the target's, so any name the file system takes can be written. On failure the old
// file is untouched and no temporary is left.
bool writeFileReplacing(const std::string& path, std::string_view content, FileError& error);
bool writeFileReplacing(const std::string& path, std::string_view content, std::string& error);
// Several files written as one: each goes to a temporary beside its target first, and only when
// every one is complete are they renamed over their targets, in order. A target that cannot be
// written (a folder, a name too long, no room for a temporary) leaves every file as it was. Only
// a failing rename after another succeeded (which the checks before make all but impossible: the
// temporaries lie in the targets' own folders) could leave the files before it replaced.
struct FileToWrite {
  std::string path;
  std::string_view content;
};
bool writeFilesReplacing(const std::vector<FileToWrite>& files, FileError& error);

// The largest files the readers take: far above any real one (the largest maze is about 20 KiB),
// so that a device or a runaway file cannot fill the memory.
constexpr std::size_t kMaxMazeFileBytes = std::size_t{1} << 20;    // 1 MiB
constexpr std::size_t kMaxInputFileBytes = std::size_t{16} << 20;  // 16 MiB
constexpr std::size_t kMaxRecordFileBytes = std::size_t{64} << 10;  // 64 KiB

// Reads a whole regular file of at most `maxBytes` bytes. A folder, a FIFO, a device, a larger
// file or one that cannot be opened or read gives false with a message naming the file; never
// throws, never waits for a writer.
bool readWholeFile(const std::string& path, std::string& content, FileError& error,
                   std::size_t maxBytes = kMaxInputFileBytes);
bool readWholeFile(const std::string& path, std::string& content, std::string& error,
                   std::size_t maxBytes = kMaxInputFileBytes);

// `text` without the UTF-8 byte order mark that some editors put at the start of a text file.
std::string_view skipUtf8Bom(std::string_view text);
// `text` for a message: control bytes, invisible characters and bytes that are not UTF-8 are
// shown escaped (a byte order mark as \xEF\xBB\xBF); Polish letters stay as they are.
std::string escapeForMessage(std::string_view text);
