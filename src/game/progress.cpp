// The progress store: a text file of records and a folder of best games, each written whole.
#include "game/progress.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Keeps the fewest winning ticks of each maze in a map from content key to ticks, and mirrors that
// map in a text file beside a folder of replays. Call load before recordWin: load fills best_ or
// sets refused_, and recordWin consults both. A refused store may update the map but touches no
// file. Otherwise a better win goes to the replay, then the map, then the records file, and the
// map is put back if that last write fails.
constexpr std::string_view kHeader = "pebbrix-progress 1";

// Upper-case digits are refused: mazeContentKey writes lower case, so a key spelled otherwise
// would never match a lookup.
bool isKey(std::string_view text) {
  if (text.size() != 16) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

FileError damaged(const std::string& path, std::size_t line) {
  const std::string where = path + ":" + std::to_string(line);
  return {where + ": the progress file is damaged or of another version; it is left as it is, "
                  "and new wins wait in memory until it is mended or moved away (kept only "
                  "until Pebbrix ends)",
          where + ": plik postępów jest uszkodzony albo z innej wersji; zostaje nietknięty, a "
                  "nowe wygrane czekają w pamięci, aż plik zostanie poprawiony albo "
                  "przeniesiony (najdłużej do zamknięcia programu)"};
}

// A line without its line end and the spaces an editor may leave after it.
std::string_view trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  return line;
}

}  // namespace

std::string mazeContentKey(std::string_view mazeBytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : mazeBytes) {
    // Exclusive-or before multiply is what makes this FNV-1a; another order or constant would give
    // mazes new keys and orphan their stored records.
    hash ^= c;
    hash *= 1099511628211ull;
  }
  static const char digits[] = "0123456789abcdef";
  std::string key(16, '0');
  // Fills from the right, four bits a digit, over a string of zeros, so a small hash keeps its
  // leading zeros: 0x2f becomes fourteen zeros and "2f".
  for (int i = 15; i >= 0; --i, hash >>= 4) key[static_cast<std::size_t>(i)] = digits[hash & 15];
  return key;
}

ProgressStore::ProgressStore(std::string folder) : folder_(std::move(folder)) {}

std::string ProgressStore::recordsPath() const { return folder_ + "/progress.txt"; }

std::string ProgressStore::bestReplayPath(std::string_view mazeBytes) const {
  return folder_ + "/best/" + mazeContentKey(mazeBytes) + ".in";
}

bool ProgressStore::load(FileError& error) {
  best_.clear();
  refused_ = false;
  const std::string path = recordsPath();
  struct stat st {};
  // Only a path that does not exist counts as an empty store; another stat failure, such as a
  // denied permission, goes on to readWholeFile.
  if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return true;
  std::string text;
  if (!readWholeFile(path, text, error, kMaxInputFileBytes)) {
    refused_ = true;
    return false;
  }
  std::map<std::string, std::uint32_t> best;
  std::size_t lineNumber = 0, start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = trimmed(std::string_view(text.data() + start, end - start));
    start = end + 1;
    ++lineNumber;
    // Only this version's header: a store of another version, or another file, is not ours to
    // rewrite.
    if (lineNumber == 1) {
      if (line != kHeader) break;
      continue;
    }
    const std::size_t space = line.find(' ');
    std::uint32_t ticks = 0;
    const std::string_view number = space == std::string_view::npos ? "" : line.substr(space + 1);
    const auto [rest, fault] = std::from_chars(number.data(), number.data() + number.size(), ticks);
    // A number above 4294967295 sets fault, and text after the digits leaves rest short of the
    // end, so "12x" is damage. A blank line fails isKey.
    if (!isKey(line.substr(0, space)) || number.empty() || fault != std::errc() ||
        rest != number.data() + number.size() || ticks == 0) {
      error = damaged(path, lineNumber);
      refused_ = true;
      return false;
    }
    // If a key occurs twice, the later line wins.
    best[std::string(line.substr(0, space))] = ticks;
  }
  // An empty file never enters the loop, so lineNumber is still 0 and it is refused too.
  if (lineNumber == 0 || trimmed(std::string_view(text).substr(0, text.find('\n'))) != kHeader) {
    error = damaged(path, 1);
    refused_ = true;
    return false;
  }
  best_ = std::move(best);
  return true;
}

std::optional<std::uint32_t> ProgressStore::bestTicks(std::string_view mazeBytes) const {
  const auto found = best_.find(mazeContentKey(mazeBytes));
  if (found == best_.end()) return std::nullopt;
  return found->second;
}

std::string ProgressStore::format() const {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, ticks] : best_) text += key + ' ' + std::to_string(ticks) + '\n';
  return text;
}

bool ProgressStore::recordWin(std::string_view mazeBytes, std::uint32_t ticks, const Replay& game,
                              bool& improved, FileError& error) {
  improved = false;
  const std::string key = mazeContentKey(mazeBytes);
  const auto old = best_.find(key);
  // Against a record of 120 ticks, 119 is better and 120 is not. A win of 0 ticks is never stored,
  // as load would refuse its line.
  const bool better = ticks > 0 && (old == best_.end() || old->second > ticks);
  if (refused_) {
    // Kept in memory only: the file on disk may hold records this run could not read.
    if (better) best_[key] = ticks;
    error = {recordsPath() + ": the progress file is damaged or of another version; this win "
                             "waits in memory until it is mended or moved away (kept only until "
                             "Pebbrix ends)",
             recordsPath() + ": plik postępów jest uszkodzony albo z innej wersji; ta wygrana "
                             "czeka w pamięci, aż plik zostanie poprawiony albo przeniesiony "
                             "(najdłużej do zamknięcia programu)"};
    return false;
  }
  if (!better) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder_ + "/best", ec);
  if (ec) {
    error = {folder_ + "/best: " + ec.message(), folder_ + "/best: " + ec.message()};
    return false;
  }
  if (!writeReplayFile(bestReplayPath(mazeBytes), game, "best game", error)) return false;
  // format writes from best_, so the new record must enter the map before the file is written; the
  // copy undoes that on failure.
  const std::map<std::string, std::uint32_t> before = best_;
  best_[key] = ticks;
  if (!writeFileReplacing(recordsPath(), format(), error)) {
    best_ = before;
    return false;
  }
  improved = true;
  return true;
}
