// Reading pebbrix-cli's command lines from the commands' tables of options.
#include "cli/options.h"

#include <algorithm>
#include <sstream>

namespace {

// A decimal number of digits only, at most `max`.
bool parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& value) {
  // 20 digits is the length of the largest 64-bit number. Leading zeros count towards it.
  if (text.empty() || text.size() > 20) return false;
  unsigned long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned>(c - '0');
    // Tested after each digit, so v never exceeds max * 10 + 9; `max` must be small enough for
    // that to fit 64 bits.
    if (v > max) return false;
  }
  value = v;
  return true;
}

// A number below the minimum has already been written to `value` when this returns false, so
// callers pass a local and copy it on success.
bool parseWhole(const std::string& text, const Whole& whole, unsigned long long& value) {
  return parseUnsigned(text, whole.max, value) && value >= whole.min;
}

// Puts an option's value where its kind says, or says it is not one.
struct Take {
  const std::string& text;

  bool operator()(const Flag&) const { return false; }  // a flag takes no value
  bool operator()(const Whole& whole) const {
    unsigned long long v = 0;
    if (!parseWhole(text, whole, v)) return false;
    *whole.to = v;
    return true;
  }
  bool operator()(const Seconds& seconds) const {
    std::istringstream in(text);
    double v = 0;
    // Reading must end at the end of the text: "5s" leaves the s unread and is refused. Written as
    // !(v > 0), the test would refuse a NaN too.
    if (!(in >> v) || !in.eof() || !(v > 0) || v > 1e7) return false;
    *seconds.to = v;
    return true;
  }
  bool operator()(const Text& any) const {
    *any.to = text;
    return true;
  }
  bool operator()(const File& file) const {
    if (text.empty()) return false;
    *file.to = text;
    return true;
  }
  bool operator()(const Word& word) const {
    if (std::find(word.words.begin(), word.words.end(), text) == word.words.end()) return false;
    *word.to = text;
    return true;
  }
  // Both parts are read before either is stored, so a bad height leaves the width alone. "8x6x2"
  // splits at the first x, and "6x2" then fails as a number.
  bool operator()(const Size& size) const {
    const std::size_t x = text.find_first_of("xX");
    unsigned long long w = 0, h = 0;
    if (x == std::string::npos || !parseWhole(text.substr(0, x), size.width, w) ||
        !parseWhole(text.substr(x + 1), size.height, h))
      return false;
    *size.width.to = w;
    *size.height.to = h;
    return true;
  }
};

// Only the exact name matches: "--size=8x6" is not found. The result points into the caller's
// table.
const Option* find(std::span<const Option> options, const std::string& word) {
  for (const Option& option : options)
    if (option.name == word) return &option;
  return nullptr;
}

// A message with "{}" standing for `word`.
std::string fill(std::string_view message, const std::string& word) {
  std::string text(message);
  const std::size_t at = text.find("{}");
  if (at != std::string::npos) text.replace(at, 2, word);
  return text;
}

}  // namespace

// Values are stored as the words are read, so a problem further on leaves earlier options already
// set; callers must drop the results when a message comes back.
std::optional<std::string> readCommandLine(std::span<const std::string> words,
                                           const CommandLine& line) {
  std::size_t names = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (const Option* option = find(line.options, word)) {
      if (const Flag* flag = std::get_if<Flag>(&option->kind))
        *flag->to = true;
      else if (i + 1 >= words.size() || !std::visit(Take{words[++i]}, option->kind))
        return std::string(option->bad);
      // Reached only after the value was accepted.
      if (option->given) *option->given = true;
    } else if (!line.unknown.empty() && word.size() > 1 && word[0] == '-') {
      return fill(line.unknown, word);
    } else if (names == line.names.max) {
      return fill(line.names.tooMany, word);
    } else {
      // `to` may be null when max is 0, because the test above then catches the first name.
      line.names.to->push_back(word);
      ++names;
    }
  }
  // Checked last, so a wrong word is reported before a missing name.
  if (names < line.names.min) return std::string(line.names.tooFew);
  return std::nullopt;
}

// The maximum is the largest 32-bit value, so a seed read here fits std::uint32_t.
Option seedOption(unsigned long long& seed, bool* given) {
  return {"--seed", Whole{&seed, 0, 0xFFFFFFFFULL},
          "--seed takes a whole number from 0 to 4294967295", given};
}

std::optional<std::string> readOneMazeCommandLine(const std::vector<std::string>& args,
                                                  std::span<const Option> options,
                                                  std::string& maze, std::string_view needsMaze) {
  std::vector<std::string> mazes;
  if (auto problem = readCommandLine(
          wordsAfterCommand(args),
          {options, {&mazes, 1, 1, needsMaze, "more than one maze given"}, kUnknownOption}))
    return problem;
  // The minimum of 1 guarantees an element here. An empty word counts as a name, so it needs the
  // separate test that follows.
  maze = mazes.front();
  if (maze.empty()) return std::string(needsMaze);
  return std::nullopt;
}
