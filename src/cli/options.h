// pebbrix-cli's command lines, read by one reader from a table per command: each option's name,
// the kind of value it takes and where that goes, the message for a missing or bad value, and
// how many names (mazes, files) the command takes. So every command reads its words by the same
// rules: "--name VALUE" with the value in the next word whatever it starts with, the last of a
// repeated option wins, and the first thing wrong, in the order of the words, is what is told.
#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The kinds of option, each with where its value goes.
struct Flag {  // takes no value; sets *to
  bool* to;
};
struct Whole {  // a decimal number of digits only, from min to max
  unsigned long long* to;
  unsigned long long min, max;
};
struct Seconds {  // a decimal number above 0 and at most 1e7, such as 60 or 0.5
  double* to;
};
struct Text {  // any text, the empty one too
  std::string* to;
};
struct File {  // a file name: any text but the empty one
  std::string* to;
};
struct Word {  // one of a few words
  std::string* to;
  std::vector<std::string_view> words;
};
struct Size {  // "WxH" or "WXH", each part a Whole
  Whole width, height;
};

struct Option {
  std::string_view name;  // as typed: "--ticks"
  std::variant<Flag, Whole, Seconds, Text, File, Word, Size> kind;
  std::string_view bad = {};  // the usage message for a missing or bad value
  bool* given = nullptr;      // set when the option is given, for defaults found elsewhere
};

// The words that are no options: the command's mazes and files.
struct Names {
  std::vector<std::string>* to;  // appended to; null when max is 0
  std::size_t min = 0, max = 0;
  std::string_view tooFew = {};   // the usage message when fewer than min are given
  std::string_view tooMany = {};  // at the first one past max; "{}" stands for that word
};
constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

struct CommandLine {
  std::span<const Option> options;
  Names names;
  // The usage message for a word that starts with "-", but is not "-" alone, and is no option;
  // "{}" stands for the word. Empty for a command without options: such a word is a name.
  std::string_view unknown = {};
};

// Reads `words` (those after the command's name) into the places `line` gives. The usage message
// of the first thing wrong, or nothing when all is well.
std::optional<std::string> readCommandLine(std::span<const std::string> words,
                                           const CommandLine& line);

// The words after the command's name: all of them but the first.
inline std::span<const std::string> wordsAfterCommand(const std::vector<std::string>& args) {
  return std::span<const std::string>(args).subspan(1);
}

// The command line of run and solve: `options` and exactly one maze, its name in `maze`; the
// usage message `needsMaze` when there is none (an empty name names none).
std::optional<std::string> readOneMazeCommandLine(const std::vector<std::string>& args,
                                                  std::span<const Option> options,
                                                  std::string& maze, std::string_view needsMaze);

// What run, solve and generate say of an option they do not know.
constexpr std::string_view kUnknownOption = "unknown option \"{}\"";
// The lava's seed, as run, solve and generate take it.
Option seedOption(unsigned long long& seed, bool* given = nullptr);
