// Replays: what the player did in one game, by tick and frame, and the lava's seed. The same text
// is the input file of `pebbrix-cli run --input`, the board window's recording and what the
// solver writes.
//
//   # a comment; blank lines are skipped too
//   seed 1234            the lava's seed (at most one line; --seed on the command line wins)
//   ticks 40             how many ticks the game ran (at most one line; --ticks wins)
//   7 right              taken in the frame that runs tick 7, just before the tick
//   12:5 escape          taken in frame 5 of the sixteen that lead to tick 12
//   20 click 72 40       a press on the board picture at pixel (72, 40)
//   31:9 quit            the quit button or the board window closed: the game ends quietly
//   # hint 12            a hint was shown before tick 12 (a comment to readers that know no hints)
//
// Frames are numbered by the frame counter: after tick T - 1 the frames count 1, 2, ... 16, and
// frame 16 runs tick T. "T key" means "T:16 key". The first tick runs in the very first frame of a
// game, so tick 1 has only its frame 16. Events of the same frame are taken in file order.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maze/maze_file.h"
#include "rules/player.h"

constexpr int kReplayFrames = 16;  // frames per tick; the last one runs the tick

struct ReplayEvent {
  enum class Kind { Key, Click, Quit };

  std::uint32_t tick = 1;  // the next tick to run when the event is taken
  int frame = kReplayFrames;
  Kind kind = Kind::Key;
  Key key = Key::Other;  // Kind::Key: one of the five keys the game takes
  int x = 0, y = 0;      // Kind::Click: pixel on the board picture
  int line = 0;          // where a read event stands in its file, for messages; 0 when recorded

  bool operator==(const ReplayEvent& other) const {
    return tick == other.tick && frame == other.frame && kind == other.kind && key == other.key &&
           x == other.x && y == other.y;
  }
};

struct Replay {
  std::optional<std::uint32_t> seed;
  // The tick in whose frames the game ended: the last tick run, or the next one when the game
  // ended in a frame before it.
  std::optional<std::uint32_t> ticks;
  std::vector<ReplayEvent> events;  // ordered by tick and frame; taking order within a frame
  // The ticks before which the player was shown a hint, in order: a game won with them was not
  // won alone. Written as "# hint T" lines, which a reader that knows no hints skips as comments.
  std::vector<std::uint32_t> hints;
};

// Whether (tick, frame) of `a` comes before that of `b`.
bool earlierFrame(const ReplayEvent& a, const ReplayEvent& b);

// Reads a whole replay text. On a malformed line returns false, leaves `replay` unchanged and sets
// `error` to "FILE:LINE: what is wrong". A UTF-8 byte order mark at the start is skipped.
// Every message comes in English and Polish; a plain string gets the Polish one.
bool parseReplay(std::string_view text, const std::string& fileName, Replay& replay,
                 FileError& error);
bool parseReplay(std::string_view text, const std::string& fileName, Replay& replay,
                 std::string& error);
// Reads a replay file whole (a regular file of at most kMaxInputFileBytes) and parses it; the
// reader's refusals (not a regular file, too large, unreadable) come back as `error`.
bool readReplayFile(const std::string& path, Replay& replay, FileError& error);
bool readReplayFile(const std::string& path, Replay& replay, std::string& error);

// A replay fits a maze when each of its clicks lies on the board picture of maxX + 1 by maxY + 1
// cells of tileSize pixels. Otherwise `error` names the file, the line and the click.
bool replayFitsMaze(const Replay& replay, const std::string& fileName, int maxX, int maxY,
                    int tileSize, FileError& error);
bool replayFitsMaze(const Replay& replay, const std::string& fileName, int maxX, int maxY,
                    int tileSize, std::string& error);

// The text of a replay: an optional comment line, the seed and ticks lines of those it has, then
// one line per event, "T key" for events of a tick's own frame and "T:F key" for the others.
std::string formatReplay(const Replay& replay, const std::string& comment = "");
bool writeReplayFile(const std::string& path, const Replay& replay, const std::string& comment,
                     FileError& error);
bool writeReplayFile(const std::string& path, const Replay& replay, const std::string& comment,
                     std::string& error);
