// Reading and writing replays.
#include "game/replay.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "maze/maze_file.h"

namespace {

// Converts replays between text and the Replay struct, and checks clicks against a maze's size.
// parseReplay cuts the text into lines and each line into words, hands them to the setting, time
// and action readers, then sorts what it collected; formatReplay writes the same grammar back.
// Faults are built in English and Polish as a FileError, and the overloads taking a plain string
// pass on the Polish one. A failed parse leaves the caller's Replay as it was.
struct KeyName {
  const char* name;
  Key key;
};
// Used both ways, by nameOf for writing and readAction for reading, so a key added here is written
// and read alike.
constexpr KeyName kKeys[] = {{"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},
                             {"down", Key::Down},   {"escape", Key::Escape}};

const char* nameOf(Key key) {
  for (const KeyName& k : kKeys)
    if (k.key == key) return k.name;
  return "?";
}

// A word of the file as a message shows it: anything invisible or controlling escaped.
std::string shown(std::string_view word) { return escapeForMessage(word); }

// Takes plain decimal digits only: from_chars accepts no plus sign or leading space, and no minus
// for an unsigned type. Twenty characters is the length of the largest 64-bit value. On failure
// value keeps what it had.
bool toNumber(std::string_view word, unsigned long long max, unsigned long long& value) {
  if (word.empty() || word.size() > 20) return false;
  const char* end = word.data() + word.size();
  unsigned long long v = 0;
  auto [ptr, ec] = std::from_chars(word.data(), end, v);
  if (ec != std::errc() || ptr != end || v > max) return false;
  value = v;
  return true;
}

// The words are views into the line, so the text must outlive them. Carriage return counts as
// blank, which lets files with CR LF line ends read like any other.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; };
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The helpers below read one line's words; `fail(english, polish)` reports a fault of the line
// and returns false.
using Words = std::vector<std::string_view>;

// A "seed S" or "ticks N" line; each is given once.
bool readSetting(const Words& w, Replay& read, const auto& fail) {
  // The caller has checked that the first word is "seed" or "ticks", so whatever is not "seed" is
  // handled as "ticks".
  unsigned long long number = 0;
  if (w[0] == "seed") {
    // Tests whether a seed was given, not its value, so "seed 0" counts and a second line after it
    // is still refused.
    if (read.seed)
      return fail("a second \"seed\" line; the seed is given once",
                  "drugi wiersz \"seed\"; ziarno podaje się raz");
    if (w.size() != 2 || !toNumber(w[1], 0xFFFFFFFFULL, number))
      return fail("\"seed\" takes one number from 0 to 4294967295",
                  "po \"seed\" oczekiwano jednej liczby od 0 do 4294967295");
    read.seed = static_cast<std::uint32_t>(number);
    return true;
  }
  if (read.ticks)
    return fail("a second \"ticks\" line; the game's length is given once",
                "drugi wiersz \"ticks\"; długość gry podaje się raz");
  if (w.size() != 2 || !toNumber(w[1], 0xFFFFFFFFULL, number) || number == 0)
    return fail("\"ticks\" takes one number from 1 to 4294967295",
                "po \"ticks\" oczekiwano jednej liczby od 1 do 4294967295");
  read.ticks = static_cast<std::uint32_t>(number);
  return true;
}

// An event's time: "T", or "T:F" for frame F of the sixteen that lead to tick T.
bool readTime(std::string_view word, ReplayEvent& e, const auto& fail) {
  unsigned long long number = 0;
  const std::size_t colon = word.find(':');
  // Without a colon, substr takes the whole word. With "5:3" it takes "5", and the part after the
  // colon is read below.
  if (!toNumber(word.substr(0, colon), 0xFFFFFFFFULL, number) || number == 0)
    return fail("expected a tick number from 1 up, not \"" + shown(word) + "\"",
                "oczekiwano numeru tiku od 1 wzwyż, a jest \"" + shown(word) + "\"");
  e.tick = static_cast<std::uint32_t>(number);
  if (colon != std::string_view::npos) {
    // Everything after the first colon must be one number, so "5:" and "5:3:1" both fail here.
    if (!toNumber(word.substr(colon + 1), kReplayFrames, number) || number == 0)
      return fail("expected a frame number from 1 to 16 after \"" +
                      shown(word.substr(0, colon + 1)) + "\", not \"" + shown(word) + "\"",
                  "po \"" + shown(word.substr(0, colon + 1)) +
                      "\" oczekiwano numeru klatki od 1 do 16, a jest \"" + shown(word) + "\"");
    e.frame = static_cast<int>(number);
    // "1:16" passes and means the same as the moment tick 1 runs; "1:3" is refused.
    if (e.tick == 1 && e.frame != kReplayFrames)
      return fail("tick 1 runs in the game's first frame; it has only frame 16, not \"" +
                      shown(word) + "\"",
                  "tik 1 biegnie w pierwszej klatce gry; ma tylko klatkę 16, a jest \"" +
                      shown(word) + "\"");
  }
  return true;
}

// What happens at that time: a key, "click X Y" or "quit".
bool readAction(const Words& w, ReplayEvent& e, const auto& fail) {
  if (w.size() < 2)
    return fail("a key, \"click X Y\" or \"quit\" is missing after the tick number",
                "po numerze tiku brak klawisza, \"click X Y\" lub \"quit\"");

  const std::string_view what = w[1];
  if (what == "click") {
    unsigned long long x = 0, y = 0;
    // The cap of 100000 only keeps the values well inside an int; whether the click hits the board
    // depends on the maze and is left to replayFitsMaze.
    if (w.size() != 4 || !toNumber(w[2], 100000, x) || !toNumber(w[3], 100000, y))
      return fail("expected \"click X Y\": two positions in pixels, from 0 up",
                  "oczekiwano \"click X Y\": dwóch pozycji w pikselach, od 0 wzwyż");
    e.kind = ReplayEvent::Kind::Click;
    e.x = static_cast<int>(x);
    e.y = static_cast<int>(y);
    return true;
  }
  if (what == "quit") {
    e.kind = ReplayEvent::Kind::Quit;
  } else {
    const auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                                 [&](const KeyName& k) { return what == k.name; });
    if (it == std::end(kKeys))
      return fail("unknown key \"" + shown(what) +
                      "\" (left, right, up, down, escape, click or quit)",
                  "nieznany klawisz \"" + shown(what) +
                      "\" (left, right, up, down, escape, click lub quit)");
    e.kind = ReplayEvent::Kind::Key;
    e.key = it->key;
  }
  // Shared by keys and "quit"; a click has returned already. At least two words are certain by
  // now, so a count other than two means w[2] exists.
  if (w.size() != 2)
    return fail("unexpected text after \"" + shown(what) + "\": \"" + shown(w[2]) + "\"",
                "zbędny tekst po \"" + shown(what) + "\": \"" + shown(w[2]) + "\"");
  return true;
}

}  // namespace

// Orders by tick, then by frame: 5:3 comes before 5:16, and 5:16 before 6:1. Events of the same
// frame compare as equal, which leaves their order to the sort used.
bool earlierFrame(const ReplayEvent& a, const ReplayEvent& b) {
  return a.tick != b.tick ? a.tick < b.tick : a.frame < b.frame;
}

bool parseReplay(std::string_view text, const std::string& fileName, Replay& replay,
                 FileError& error) {
  text = skipUtf8Bom(text);
  // Collects into a local and moves it out only at the end, so a fault on a late line does not
  // leave the caller with half a replay.
  Replay read;
  int lineNumber = 0;
  // Captures lineNumber by reference, so each message names the line being read at the moment of
  // the fault.
  auto fail = [&](const std::string& english, const std::string& polish) {
    const std::string where = shown(fileName) + ":" + std::to_string(lineNumber) + ": ";
    error = {where + english, where + polish};
    return false;
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // Drops the line together with its line end. A final line end therefore adds no empty line,
    // and a last line without one is still read.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;

    const std::vector<std::string_view> w = words(line);
    unsigned long long number = 0;
    // "# hint T" is the one comment that means something; any other stays a comment.
    if (w.size() == 3 && w[0] == "#" && w[1] == "hint" && toNumber(w[2], 0xFFFFFFFFULL, number) &&
        number > 0) {
      read.hints.push_back(static_cast<std::uint32_t>(number));
      continue;
    }
    if (w.empty() || w[0][0] == '#') continue;
    // Settings may stand anywhere in the file, even after events.
    if (w[0] == "seed" || w[0] == "ticks") {
      if (!readSetting(w, read, fail)) return false;
      continue;
    }

    ReplayEvent e;
    // Kept so that replayFitsMaze can name the line later, when the text is gone and the events
    // have been sorted.
    e.line = lineNumber;
    // The time is read first, so a line with two faults reports the one in its time.
    if (!readTime(w[0], e, fail) || !readAction(w, e, fail)) return false;
    read.events.push_back(e);
  }
  // The sort must be stable: two inputs in the same frame keep the order in which the file gives
  // them.
  std::stable_sort(read.events.begin(), read.events.end(), earlierFrame);
  std::sort(read.hints.begin(), read.hints.end());
  replay = std::move(read);
  return true;
}

// On success error is left untouched; on failure it receives only the Polish text.
bool parseReplay(std::string_view text, const std::string& fileName, Replay& replay,
                 std::string& error) {
  FileError both;
  if (parseReplay(text, fileName, replay, both)) return true;
  error = std::move(both.polish);
  return false;
}

bool readReplayFile(const std::string& path, Replay& replay, FileError& error) {
  std::string text;
  if (!readWholeFile(path, text, error)) return false;
  return parseReplay(text, path, replay, error);
}

bool readReplayFile(const std::string& path, Replay& replay, std::string& error) {
  FileError both;
  if (readReplayFile(path, replay, both)) return true;
  error = std::move(both.polish);
  return false;
}

bool replayFitsMaze(const Replay& replay, const std::string& fileName, int maxX, int maxY,
                    int tileSize, FileError& error) {
  // maxX and maxY are the largest indices, hence the one added. With maxX 6 and tiles of 32 the
  // width is 224, so a click at x 223 fits and one at 224 does not.
  const int width = tileSize * (maxX + 1), height = tileSize * (maxY + 1);
  for (const ReplayEvent& e : replay.events) {
    // Only the upper bounds are tested, since the parser accepts no negative position. Keys and
    // quits fit any maze.
    if (e.kind != ReplayEvent::Kind::Click || (e.x < width && e.y < height)) continue;
    const std::string where = shown(fileName) + ":" + std::to_string(e.line) + ": ";
    const std::string click = std::to_string(e.x) + " " + std::to_string(e.y);
    const std::string pixels = std::to_string(width) + " x " + std::to_string(height);
    const std::string cells = std::to_string(maxX + 1) + " x " + std::to_string(maxY + 1);
    error = {where + "the click " + click + " lies outside the board of " + pixels +
                 " pixels (" + cells + " cells)",
             where + "kliknięcie " + click + " leży poza planszą " + pixels + " pikseli (" +
                 cells + " pól)"};
    return false;
  }
  return true;
}

bool replayFitsMaze(const Replay& replay, const std::string& fileName, int maxX, int maxY,
                    int tileSize, std::string& error) {
  FileError both;
  if (replayFitsMaze(replay, fileName, maxX, maxY, tileSize, both)) return true;
  error = std::move(both.polish);
  return false;
}

// Writes the settings and hints before the events, which go out in the order they are held;
// nothing is sorted here.
std::string formatReplay(const Replay& replay, const std::string& comment) {
  std::string out;
  if (!comment.empty()) {
    out += "# ";
    // Control characters become spaces, so a line break inside the comment cannot begin a new line
    // that would be read as an event. The cast keeps UTF-8 bytes, which may be negative as char,
    // from being blanked.
    for (char c : comment) out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    out += '\n';
  }
  if (replay.seed) out += "seed " + std::to_string(*replay.seed) + "\n";
  if (replay.ticks) out += "ticks " + std::to_string(*replay.ticks) + "\n";
  for (std::uint32_t tick : replay.hints) out += "# hint " + std::to_string(tick) + "\n";
  for (const ReplayEvent& e : replay.events) {
    out += std::to_string(e.tick);
    // Frame 16 is left out as the plain form: tick 7 is written "7" at frame 16 and "7:3" at frame
    // 3.
    if (e.frame != kReplayFrames) out += ":" + std::to_string(e.frame);
    switch (e.kind) {
      case ReplayEvent::Kind::Key: out += ' '; out += nameOf(e.key); break;
      case ReplayEvent::Kind::Click:
        out += " click " + std::to_string(e.x) + " " + std::to_string(e.y);
        break;
      case ReplayEvent::Kind::Quit: out += " quit"; break;
    }
    out += '\n';
  }
  return out;
}

// The whole text is formatted in memory first, then handed over in a single write.
bool writeReplayFile(const std::string& path, const Replay& replay, const std::string& comment,
                     FileError& error) {
  return writeFileReplacing(path, formatReplay(replay, comment), error);
}

bool writeReplayFile(const std::string& path, const Replay& replay, const std::string& comment,
                     std::string& error) {
  return writeFileReplacing(path, formatReplay(replay, comment), error);
}
