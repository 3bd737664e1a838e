// Reading and writing .maz files and the last-file record.
#include "maze/maze_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

constexpr char kEndOfFile = 26;  // a Ctrl-Z ends the text, as old editors wrote it
constexpr std::size_t kMaxToken = 32;

// Integer tokens: characters 0..32 are skipped before each one, a token is the following run of
// characters above 32, at most 32 long. The end of the text reads as 0.
class TokenReader {
 public:
  explicit TokenReader(std::string_view text) : text_(text) {
    const auto eof = text_.find(kEndOfFile);
    if (eof != std::string_view::npos) text_ = text_.substr(0, eof);
  }

  // Returns false on a token that is not a 32-bit signed decimal integer.
  bool next(std::int32_t& value, std::string& bad) {
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= 32) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
    if (pos_ >= text_.size()) {
      value = 0;
      return true;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && pos_ - start < kMaxToken &&
           static_cast<unsigned char>(text_[pos_]) > 32)
      ++pos_;
    const std::string_view token = text_.substr(start, pos_ - start);
    if (!toInt(token, value)) {
      bad.assign(token);
      return false;
    }
    return true;
  }

  // Skips the rest of the current line, its line end included.
  void skipLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') {
      ++pos_;
      ++line_;
    }
  }

  int line() const { return line_; }

 private:
  static bool toInt(std::string_view token, std::int32_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
      negative = token[i] == '-';
      ++i;
    }
    if (i == token.size()) return false;
    std::int64_t v = 0;
    for (; i < token.size(); ++i) {
      if (token[i] < '0' || token[i] > '9') return false;
      v = v * 10 + (token[i] - '0');
      if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<std::int32_t>(v);
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

void appendField(std::string& out, std::int64_t value, std::size_t width, bool firstOnLine) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width)
    out.append(width - digits.size(), ' ');
  else if (!firstOnLine)
    out.push_back(' ');  // a number filling its field would run into the one before it
  out += digits;
}

std::string systemError() { return std::strerror(errno); }

}  // namespace

bool parseMaze(std::string_view text, const std::string& fileName, MazeFile& maze,
               std::string& error) {
  TokenReader in(text);
  MazeFile read = maze;  // committed only when the whole file has been read
  std::int32_t value = 0;
  std::string bad;
  auto numberError = [&] {
    error = "Plik \"" + fileName + "\", wiersz " + std::to_string(in.line()) +
            ": nieprawidłowy format liczby \"" + bad + "\".";
    return false;
  };

  if (!in.next(value, bad)) return numberError();
  read.maxX = static_cast<std::uint8_t>(value);
  if (!in.next(value, bad)) return numberError();
  read.maxY = static_cast<std::uint8_t>(value);
  if (!in.next(value, bad)) return numberError();
  read.quota = value;
  in.skipLine();

  for (int x = 0; x <= read.maxX; ++x) {
    for (int y = 0; y <= read.maxY; ++y) {
      if (x > kMaxMaxX || y > kMaxMaxY) {
        error = "Plik \"" + fileName + "\": labirynt " + std::to_string(read.maxX + 1) + " x " +
                std::to_string(read.maxY + 1) + " jest za duży (najwyżej 81 x 61).";
        return false;
      }
      if (!in.next(value, bad)) return numberError();
      read.grid.set(x, y, static_cast<std::uint8_t>(value));
    }
  }
  maze = read;
  return true;
}

bool readWholeFile(const std::string& path, std::string& content, std::string& error) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) {
    error = "Nie można otworzyć pliku \"" + path + "\": " + systemError() + ".";
    return false;
  }
  std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    error = "Błąd odczytu pliku \"" + path + "\".";
    return false;
  }
  content = std::move(data);
  return true;
}

bool readMazeFile(const std::string& path, MazeFile& maze, std::string& error) {
  std::string text;
  if (!readWholeFile(path, text, error)) return false;
  return parseMaze(text, path, maze, error);
}

std::string formatMaze(const MazeFile& maze) {
  std::string out;
  out.reserve(static_cast<std::size_t>(maze.maxX + 2) * (4 * (maze.maxY + 1) + 2));
  appendField(out, maze.maxX, 3, true);
  appendField(out, maze.maxY, 4, false);
  appendField(out, maze.quota, 4, false);
  out += "\r\n";
  for (int x = 0; x <= maze.maxX; ++x) {
    for (int y = 0; y <= maze.maxY; ++y) appendField(out, maze.grid.at(x, y), 4, y == 0);
    out += "\r\n";
  }
  return out;
}

bool writeFileReplacing(const std::string& path, std::string_view content, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::random_device seed;
  const fs::path temp =
      target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(seed() % 100000));
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "Nie można zapisać pliku \"" + path + "\": " + systemError() + ".";
    return false;
  }
  const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  const int savedErrno = errno;
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    errno = written ? errno : savedErrno;
    error = "Nie można zapisać pliku \"" + path + "\": " + systemError() + ".";
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    error = "Nie można zapisać pliku \"" + path + "\": " + ec.message() + ".";
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool writeMazeFile(const std::string& path, const MazeFile& maze, std::string& error) {
  return writeFileReplacing(path, formatMaze(maze), error);
}

bool readLastFileRecord(const std::string& recordPath, std::string& path) {
  std::string content, error;
  if (!std::filesystem::exists(std::filesystem::path(recordPath))) return false;
  if (!readWholeFile(recordPath, content, error)) return false;
  const auto end = content.find_first_of("\r\n");
  path = content.substr(0, end);
  return true;
}

bool writeLastFileRecord(const std::string& recordPath, const std::string& path,
                         std::string& error) {
  return writeFileReplacing(recordPath, path + "\r\n", error);
}
