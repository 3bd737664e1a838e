// Reading and writing .maz files and the last-file record. The writing itself, to a temporary
// renamed over the target, is in file_writer.cpp.
#include "maze/maze_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace {

constexpr char kEndOfFile = 26;         // a Ctrl-Z ends the text, as old editors wrote it
constexpr std::size_t kQuotedToken = 40;  // longer tokens are shortened in messages

std::string systemError(int code) { return std::strerror(code); }

std::string quoted(std::string_view text) { return "\"" + escapeForMessage(text) + "\""; }

// The cut is made in bytes before escaping, so a UTF-8 character split at the limit comes out as
// \x escapes and not as a broken character.
std::string quotedToken(std::string_view token) {
  if (token.size() <= kQuotedToken) return quoted(token);
  return "\"" + escapeForMessage(token.substr(0, kQuotedToken)) + "…\"";
}

// Integer tokens: characters 0..32 are skipped before each one, a token is the whole following
// run of characters above 32.
class TokenReader {
 public:
  // The reader and the tokens it hands out are views into the caller's text, which must outlive
  // them. Everything from the first Ctrl-Z on is dropped here, so the other methods need no test
  // for it.
  explicit TokenReader(std::string_view text) : text_(text) {
    const auto eof = text_.find(kEndOfFile);
    if (eof != std::string_view::npos) text_ = text_.substr(0, eof);
  }

  // The next token; false at the end of the text.
  bool next(std::string_view& token) {
    // The cast matters where char is signed: without it, bytes from 0x80 up would be negative and
    // pass for blanks.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= 32) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
    if (pos_ >= text_.size()) return false;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > 32) ++pos_;
    token = text_.substr(start, pos_ - start);
    return true;
  }

  // Skips the rest of the current line, its line end included.
  void skipLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    // A CR, an LF or the pair CR LF each ends the line here; the pair is taken as one end.
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') {
      ++pos_;
      ++line_;
    }
  }

  // After next() this is the line of the token just read, because the line end behind it is
  // consumed only by a later call. Error messages rely on that.
  int line() const { return line_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// A signed decimal integer that fits 32 bits, whatever the number of leading zeros.
bool toInt(std::string_view token, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  // An empty token or a sign alone is not a number.
  if (i == token.size()) return false;
  std::int64_t v = 0;
  for (; i < token.size(); ++i) {
    if (token[i] < '0' || token[i] > '9') return false;
    v = v * 10 + (token[i] - '0');
    // Testing after each digit keeps v far from overflowing 64 bits however long the token is. The
    // limit is one above INT32_MAX so that -2147483648 gets through; the same number without its
    // minus is refused below.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return false;
  // Written only on success; a refused token leaves the caller's value as it was.
  value = static_cast<std::int32_t>(v);
  return true;
}

// Right-aligns the number in its field. With width 4, 7 becomes three blanks and "7"; 12345 is too
// wide and gets one blank before it, or none at the start of a line. Numbers therefore never
// touch, and TokenReader can split them again.
void appendField(std::string& out, std::int64_t value, std::size_t width, bool firstOnLine) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width)
    out.append(width - digits.size(), ' ');
  else if (!firstOnLine)
    out.push_back(' ');  // a number filling its field would run into the one before it
  out += digits;
}

// The length of the UTF-8 sequence at `s[i]` and its code point; 0 when it is not valid UTF-8.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  std::size_t n;
  char32_t min;
  if (b < 0x80) {
    cp = b;
    return 1;
  } else if ((b & 0xE0) == 0xC0) {
    // `min` is the smallest code point that needs this many bytes; the last test uses it to refuse
    // overlong forms, such as C0 80 for 0.
    n = 2, cp = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3, cp = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4, cp = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, and the loop below must not read past
  // it.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as 0x20AC,
    // the euro sign.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Surrogates and values above 0x10FFFF are not characters, even when their bytes are well
  // formed.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Characters a reader cannot see or that move the text about: controls, spaces other than the
// plain one, zero-width characters, direction marks, the byte order mark, tags.
bool invisible(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C ||
         c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
         (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

}  // namespace

// Text shorter than the mark compares unequal and comes back whole. The result is a view into the
// same text.
std::string_view skipUtf8Bom(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

// Valid visible characters are copied and all other bytes become \x and two hex digits: a line
// feed gives \x0A, a zero-width space \xE2\x80\x8B. A backslash is copied as it is, so the result
// is meant for reading and cannot be reliably turned back.
std::string escapeForMessage(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t n = decodeUtf8(text, i, cp);
    const bool show = n > 0 && !invisible(cp);
    // An invalid byte is escaped alone and decoding resumes at the next one, so good text after it
    // still shows.
    if (n == 0) n = 1;
    for (std::size_t k = i; k < i + n; ++k) {
      if (show) {
        out += text[k];
      } else {
        const auto b = static_cast<unsigned char>(text[k]);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
      }
    }
    i += n;
  }
  return out;
}

bool parseMaze(std::string_view text, const std::string& fileName, MazeFile& maze,
               FileError& error) {
  TokenReader in(skipUtf8Bom(text));
  // Starting from the caller's maze means that cells outside the area read keep the bytes they had
  // there.
  MazeFile read = maze;  // committed only when the whole file has been read
  const std::string name = quoted(fileName);
  std::string_view token;
  std::int32_t value = 0;
  // A fault of the whole file, and a fault at the current line.
  auto failFile = [&](const std::string& english, const std::string& polish) {
    error = {"File " + name + ": " + english + ".", "Plik " + name + ": " + polish + "."};
    return false;
  };
  auto fail = [&](const std::string& english, const std::string& polish) {
    const std::string line = std::to_string(in.line());
    error = {"File " + name + ", line " + line + ": " + english + ".",
             "Plik " + name + ", wiersz " + line + ": " + polish + "."};
    return false;
  };
  struct Field {
    const char* english;
    const char* polish;
  };
  // The next integer, with `low`..`high` its allowed range.
  auto number = [&](const Field& what, std::int64_t low, std::int64_t high) {
    // Judges the token that in.next() fetched last and leaves the result in `value`, so each call
    // must follow a successful next().
    if (!toInt(token, value))
      return fail("not a whole number: " + quotedToken(token),
                  "nieprawidłowy format liczby " + quotedToken(token));
    if (value < low || value > high) {
      const std::string range = std::to_string(low) + ".." + std::to_string(high);
      return fail(std::string(what.english) + " " + quotedToken(token) + " is outside " + range,
                  std::string(what.polish) + " " + quotedToken(token) + " jest poza zakresem " +
                      range);
    }
    return true;
  };

  const Field header[] = {{"size", "rozmiar"}, {"size", "rozmiar"},
                          {"diamond quota", "limit diamentów"}};
  // Sizes are first held only to one byte; the grid's real limit is tested below, with a message
  // of its own. Every 32-bit quota is accepted here, and judging it is left to checkMaze.
  const std::int64_t headerHigh[] = {255, 255, INT32_MAX};
  std::int32_t values[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (!in.next(token)) {
      const std::string n = std::to_string(i);
      return failFile("the file ends in its header (" + n + " of 3 numbers read)",
                      "plik kończy się w nagłówku (przeczytano " + n + " z 3 liczb)");
    }
    if (!number(header[i], i < 2 ? 0 : INT32_MIN, headerHigh[i])) return false;
    values[i] = value;
  }
  read.maxX = static_cast<std::uint8_t>(values[0]);
  read.maxY = static_cast<std::uint8_t>(values[1]);
  read.quota = values[2];
  // Whatever else stands on the line of the third number is ignored, so the codes must begin on a
  // later line.
  in.skipLine();
  // The header holds the largest indexes, not the counts: 80 and 60 are the biggest maze, and 81
  // is reported as 82 columns. This must come before the cells are stored, because a row above 60
  // would land in the next column of the flat grid.
  if (read.maxX > kMaxMaxX || read.maxY > kMaxMaxY) {
    const std::string size = std::to_string(read.maxX + 1) + " x " + std::to_string(read.maxY + 1);
    return failFile("the maze, " + size + ", is too large (at most 81 x 61)",
                    "labirynt " + size + " jest za duży (najwyżej 81 x 61)");
  }

  for (int x = 0; x <= read.maxX; ++x) {
    for (int y = 0; y <= read.maxY; ++y) {
      // Codes are told apart by count alone: line breaks among them only move the line number used
      // in messages.
      if (!in.next(token)) {
        const std::string column = std::to_string(x + 1), columns = std::to_string(read.maxX + 1);
        const std::string codes = std::to_string(y), rows = std::to_string(read.maxY + 1);
        return failFile("the file ends in column " + column + " of " + columns + " (" + codes +
                            " of " + rows + " codes read)",
                        "plik kończy się w kolumnie " + column + " z " + columns +
                            " (przeczytano " + codes + " z " + rows + " kodów)");
      }
      if (!number({"cell code", "kod pola"}, 0, 255)) return false;
      read.grid.set(x, y, static_cast<std::uint8_t>(value));
    }
  }
  // Reached only when every code has been read; text after the last one is not looked at.
  maze = read;
  return true;
}

// Gives only the Polish text, and leaves `error` alone on success.
bool parseMaze(std::string_view text, const std::string& fileName, MazeFile& maze,
               std::string& error) {
  FileError both;
  if (parseMaze(text, fileName, maze, both)) return true;
  error = std::move(both.polish);
  return false;
}

// Every step runs only while `why` is empty, so the first fault is the one reported, and all paths
// meet at a single close. `content` changes only on success.
bool readWholeFile(const std::string& path, std::string& content, FileError& error,
                   std::size_t maxBytes) {
  FileError why;  // why the file cannot be read, without the sentence around it
  auto systemFault = [&](int code) { why = {systemError(code), systemError(code)}; };
  const auto tooLarge = [&](const std::string& english, const std::string& polish) {
    why = {"the file is too large (" + english + ")", "plik jest za duży (" + polish + ")"};
  };
  const FileError noMemory = {"out of memory", "za mało pamięci"};
  // Non-blocking, so that opening a FIFO does not wait for a writer; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat st {};
  if (fd < 0)
    systemFault(errno);
  else if (::fstat(fd, &st) != 0)
    systemFault(errno);
  else if (S_ISDIR(st.st_mode))
    why = {"it is a folder, not a file", "to jest folder, nie plik"};
  else if (!S_ISREG(st.st_mode))
    why = {"it is not a regular file", "to nie jest zwykły plik"};
  else if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
    tooLarge(std::to_string(st.st_size) + " bytes, at most " + std::to_string(maxBytes),
             std::to_string(st.st_size) + " bajtów, najwyżej " + std::to_string(maxBytes));
  std::string data;
  if (why.english.empty()) {
    try {
      data.resize(static_cast<std::size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
      why = noMemory;
    }
  }
  // The size may change while the file is read: read until the end, never past the cap.
  std::size_t used = 0;
  while (why.english.empty()) {
    // A full buffer does not mean the end of the file; only a read that returns 0 does. So there
    // must be room for one more read, which also keeps a request for zero bytes from looking like
    // the end.
    if (used == data.size()) {
      if (data.size() > maxBytes) {
        tooLarge("over " + std::to_string(maxBytes) + " bytes",
                 "ponad " + std::to_string(maxBytes) + " bajtów");
        break;
      }
      try {
        // The buffer may grow to one byte above the cap, and filling that byte proves the file too
        // large. With a cap of 10, a 10-byte file gets a buffer of 11, reads 0 and is accepted; an
        // eleventh byte fills it and is refused above.
        data.resize(std::min(maxBytes + 1, data.size() + 4096));
      } catch (const std::bad_alloc&) {
        why = noMemory;
        break;
      }
    }
    const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    // A read interrupted by a signal has taken nothing and is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      systemFault(errno);
    } else if (n == 0) {
      break;
    } else {
      used += static_cast<std::size_t>(n);
    }
  }
  if (fd >= 0) ::close(fd);
  if (!why.english.empty()) {
    error = {"Cannot read the file " + quoted(path) + ": " + why.english + ".",
             "Nie można odczytać pliku " + quoted(path) + ": " + why.polish + "."};
    return false;
  }
  // Cuts off the spare room, and also the zeros left when the file shrank after its size was
  // taken.
  data.resize(used);
  content = std::move(data);
  return true;
}

bool readWholeFile(const std::string& path, std::string& content, std::string& error,
                   std::size_t maxBytes) {
  FileError both;
  if (readWholeFile(path, content, both, maxBytes)) return true;
  error = std::move(both.polish);
  return false;
}

// The path doubles as the name in parse errors. If reading or parsing fails, `maze` is unchanged.
bool readMazeFile(const std::string& path, MazeFile& maze, FileError& error) {
  std::string text;
  if (!readWholeFile(path, text, error, kMaxMazeFileBytes)) return false;
  return parseMaze(text, path, maze, error);
}

bool readMazeFile(const std::string& path, MazeFile& maze, std::string& error) {
  FileError both;
  if (readMazeFile(path, maze, both)) return true;
  error = std::move(both.polish);
  return false;
}

// Writes what parseMaze reads: a header line, then one line for each column of the maze, so the
// text looks turned on its side.
std::string formatMaze(const MazeFile& maze) {
  std::string out;
  // Four characters a code and two for the line end, over all columns and the header: maxX 19 and
  // maxY 11 reserve 21 * 50 = 1050.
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

bool writeMazeFile(const std::string& path, const MazeFile& maze, std::string& error) {
  return writeFileReplacing(path, formatMaze(maze), error);
}

// False has two meanings, told apart by `error`: empty when there is no record yet, filled when
// one exists but cannot be read.
bool readLastFileRecord(const std::string& recordPath, std::string& path, std::string& error) {
  error.clear();
  struct stat st {};
  // Only a missing record is passed over quietly; after any other failure the read below is tried
  // and reports the fault.
  if (::stat(recordPath.c_str(), &st) != 0 && errno == ENOENT) return false;
  std::string content;
  if (!readWholeFile(recordPath, content, error, kMaxRecordFileBytes)) return false;
  const std::string_view text = skipUtf8Bom(content);
  // Only the first line counts. Without a line end the whole text is the path, and an empty record
  // gives an empty path and still true.
  path = std::string(text.substr(0, text.find_first_of("\r\n")));
  return true;
}

// For callers that treat an unreadable record like a missing one.
bool readLastFileRecord(const std::string& recordPath, std::string& path) {
  std::string error;
  return readLastFileRecord(recordPath, path, error);
}

bool writeLastFileRecord(const std::string& recordPath, const std::string& path,
                         std::string& error) {
  return writeFileReplacing(recordPath, path + "\r\n", error);
}
