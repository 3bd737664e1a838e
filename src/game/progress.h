// The player's progress: which mazes were won and in how few ticks, and the best game of each.
//
// A maze is known by its content, a hash of its file's bytes, so a copied or renamed file keeps
// its record and an edited one starts afresh. The store is a folder:
//
//   progress.txt         "pebbrix-progress 1", then one line a won maze: "HASH TICKS"
//                        (HASH 16 hex digits, TICKS the fewest ticks of a win)
//   best/HASH.in         the replay of that best win
//
// Every file is written whole through writeFileReplacing, the replay before the line that names
// it, so a crash mid-write leaves the old record or the new one, never a broken one. A store
// whose progress.txt cannot be read exactly (another header, a line that is no record) is refused
// with a message naming the file and the line, and never written over: its records may still be
// saved by hand. A line end of CR LF and spaces at a line's end are no fault.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/replay.h"
#include "maze/maze_file.h"

// The 16 hex digits that name a maze by the bytes of its file (64-bit FNV-1a).
std::string mazeContentKey(std::string_view mazeBytes);

class ProgressStore {
 public:
  explicit ProgressStore(std::string folder);

  // Reads progress.txt. A missing file or folder is an empty store; anything else that cannot be
  // read or is not a store refuses it: false with `error`, and recordWin writes nothing after.
  bool load(FileError& error);
  bool refused() const { return refused_; }

  // The fewest ticks of a win of this maze; none when it was never won.
  std::optional<std::uint32_t> bestTicks(std::string_view mazeBytes) const;
  // Where the best game's replay of this maze is kept (the file exists once it was won).
  std::string bestReplayPath(std::string_view mazeBytes) const;

  // A game won in `ticks` ticks with the input `game`. A win in fewer ticks than the record (or
  // the first win) writes the replay and the record: `improved` says so. False with `error` when
  // the store is refused or a file cannot be written; the old record then stays whole. A refused
  // store writes nothing, but keeps the win in memory for bestTicks.
  bool recordWin(std::string_view mazeBytes, std::uint32_t ticks, const Replay& game,
                 bool& improved, FileError& error);

  const std::string& folder() const { return folder_; }

 private:
  std::string recordsPath() const;
  std::string format() const;

  std::string folder_;
  std::map<std::string, std::uint32_t> best_;
  bool refused_ = false;
};
