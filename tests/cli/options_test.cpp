// The reader of pebbrix-cli's command lines: one table of options of every kind, and what each
// line of words makes of it, or the message it is refused with.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Where the table's options put their values, and the line read into them.
struct Read {
  bool flag = false, nGiven = false;
  unsigned long long n = 7, width = 0, height = 0;
  double seconds = 60;
  std::string text = "?", file = "?", word = "?";
  std::vector<std::string> names;

  // "[name]..." and then what differs from the defaults; or "error: MESSAGE".
  std::string outcome(const std::vector<std::string>& words, bool withOptions) {
    const Option options[] = {
        {"--flag", Flag{&flag}},
        {"--n", Whole{&n, 1, 9}, "--n takes 1 to 9", &nGiven},
        {"--secs", Seconds{&seconds}, "--secs takes seconds"},
        {"--text", Text{&text}, "--text takes text"},
        {"--file", File{&file}, "--file takes a file"},
        {"--word", Word{&word, {"one", "two"}}, "--word takes one or two"},
        {"--size", Size{{&width, 8, 81}, {&height, 6, 61}}, "--size takes WxH"},
    };
    CommandLine line{options, {&names, 1, 2, "needs a name", "one name too many: {}"},
                     "unknown \"{}\""};
    if (!withOptions) line = {{}, line.names, {}};
    if (const auto problem = readCommandLine(words, line)) return "error: " + *problem;
    std::ostringstream s;
    for (const std::string& name : names) s << '[' << name << ']';
    if (flag) s << " flag";
    if (n != 7) s << " n=" << n;
    if (nGiven) s << " n-given";
    if (seconds != 60) s << " secs=" << seconds;
    if (text != "?") s << " text=[" << text << ']';
    if (file != "?") s << " file=[" << file << ']';
    if (word != "?") s << " word=" << word;
    if (width || height) s << " size=" << width << 'x' << height;
    return s.str();
  }
};

struct Case {
  std::vector<std::string> words;
  const char* outcome;
  bool withOptions = true;  // false: a command without options, such as check
};

const Case kCases[] = {
    // Names: how many, and which words are names.
    {{"a"}, "[a]"},
    {{"a", "b"}, "[a][b]"},
    {{}, "error: needs a name"},
    {{"--flag"}, "error: needs a name"},
    {{"a", "b", "c"}, "error: one name too many: c"},
    {{"", "a"}, "[][a]"},
    {{"a", "-"}, "[a][-]"},
    // The first thing wrong, in the order of the words, is what is told.
    {{"a", "b", "c", "--bogus"}, "error: one name too many: c"},
    {{"--bogus", "a", "b", "c"}, "error: unknown \"--bogus\""},
    {{"a", "--n", "0", "--bogus"}, "error: --n takes 1 to 9"},
    // Options it does not know, in any form.
    {{"a", "-x"}, "error: unknown \"-x\""},
    {{"a", "--n=3"}, "error: unknown \"--n=3\""},
    {{"a", "--N", "3"}, "error: unknown \"--N\""},
    {{"a", "-n", "3"}, "error: unknown \"-n\""},
    // Flags, repeated or not.
    {{"a", "--flag"}, "[a] flag"},
    {{"--flag", "a", "--flag"}, "[a] flag"},
    // Whole numbers: digits only, within their bounds; the last one given wins.
    {{"a", "--n", "3"}, "[a] n=3 n-given"},
    {{"--n", "3", "a"}, "[a] n=3 n-given"},
    {{"a", "--n", "3", "--n", "9"}, "[a] n=9 n-given"},
    {{"a", "--n", "03"}, "[a] n=3 n-given"},
    {{"a", "--n"}, "error: --n takes 1 to 9"},
    {{"a", "--n", "0"}, "error: --n takes 1 to 9"},
    {{"a", "--n", "10"}, "error: --n takes 1 to 9"},
    {{"a", "--n", "+3"}, "error: --n takes 1 to 9"},
    {{"a", "--n", " 3"}, "error: --n takes 1 to 9"},
    {{"a", "--n", ""}, "error: --n takes 1 to 9"},
    {{"a", "--n", "000000000000000000003"}, "error: --n takes 1 to 9"},
    // A value is the next word, whatever it starts with.
    {{"a", "--n", "--flag"}, "error: --n takes 1 to 9"},
    {{"a", "--text", "--flag"}, "[a] text=[--flag]"},
    {{"--text", "b", "a"}, "[a] text=[b]"},
    // Text may be empty; a file name may not.
    {{"a", "--text", ""}, "[a] text=[]"},
    {{"a", "--text"}, "error: --text takes text"},
    {{"a", "--file", "f.in"}, "[a] file=[f.in]"},
    {{"a", "--file", ""}, "error: --file takes a file"},
    {{"a", "--file"}, "error: --file takes a file"},
    // One of the words, spelt exactly.
    {{"a", "--word", "two"}, "[a] word=two"},
    {{"a", "--word", "TWO"}, "error: --word takes one or two"},
    {{"a", "--word", "three"}, "error: --word takes one or two"},
    // Seconds: above 0, at most 1e7.
    {{"a", "--secs", "0.5"}, "[a] secs=0.5"},
    {{"a", "--secs", "1e7"}, "[a] secs=1e+07"},
    {{"a", "--secs", "0"}, "error: --secs takes seconds"},
    {{"a", "--secs", "1e8"}, "error: --secs takes seconds"},
    {{"a", "--secs", "5s"}, "error: --secs takes seconds"},
    {{"a", "--secs", "nan"}, "error: --secs takes seconds"},
    // A size: both parts within their bounds, either letter between them.
    {{"a", "--size", "20x12"}, "[a] size=20x12"},
    {{"a", "--size", "81X61"}, "[a] size=81x61"},
    {{"a", "--size", "7x12"}, "error: --size takes WxH"},
    {{"a", "--size", "20x62"}, "error: --size takes WxH"},
    {{"a", "--size", "20"}, "error: --size takes WxH"},
    {{"a", "--size", "20x"}, "error: --size takes WxH"},
    {{"a", "--size", "20x12x"}, "error: --size takes WxH"},
    // Without options every word is a name.
    {{"--flag", "-x"}, "[--flag][-x]", false},
    {{"--n", "3"}, "[--n][3]", false},
    {{"a", "b", "--n"}, "error: one name too many: --n", false},
    {{}, "error: needs a name", false},
};

TEST(Options, ReadsEveryKindAndTellsTheFirstThingWrong) {
  for (const Case& c : kCases) {
    std::string words;
    for (const std::string& w : c.words) words += " [" + w + "]";
    Read read;
    EXPECT_EQ(read.outcome(c.words, c.withOptions), c.outcome) << words;
  }
}

}  // namespace
