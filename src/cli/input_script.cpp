// Parsing the input files of pebbrix-cli.
#include "cli/input_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {
// The whole word must be the number: "12a" stops before the end and fails, as does a number too
// large for `value`. A minus sign is accepted, so callers check the range. Use `value` only after
// true.
bool toNumber(const std::string& word, long long& value) {
  if (word.empty()) return false;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}
}  // namespace

bool parseInputScript(std::string_view text, const std::string& fileName,
                      std::vector<InputEvent>& events, std::string& error) {
  // Collected apart from `events`, which therefore stays as it was when a line is malformed.
  std::vector<InputEvent> parsed;
  std::istringstream lines{std::string(text)};
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Extraction yields no empty words, so w[0][0] exists. A '#' starts a comment only as the
    // line's first character after blanks; behind a key it is unexpected text.
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& what) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
      return false;
    };
    long long tick = 0;
    // The upper limit is the largest 32-bit value, so the cast to e.tick loses nothing.
    if (!toNumber(w[0], tick) || tick < 1 || tick > 0xFFFFFFFFLL)
      return fail("expected a tick number of 1 or more, found \"" + w[0] + "\"");
    InputEvent e;
    e.tick = static_cast<std::uint32_t>(tick);
    if (w.size() < 2) return fail("expected a key or \"click X Y\" after the tick");
    const std::string& what = w[1];
    if (what == "click") {
      long long x = 0, y = 0;
      // The word count is tested first, which keeps w[2] and w[3] in range; the limits make both
      // casts to int exact.
      if (w.size() != 4 || !toNumber(w[2], x) || !toNumber(w[3], y) || x < 0 || y < 0 ||
          x > 100000 || y > 100000)
        return fail("expected \"click X Y\" with two pixel positions of 0 or more");
      e.click = true;
      e.x = static_cast<int>(x);
      e.y = static_cast<int>(y);
    } else {
      static const std::pair<const char*, Key> kKeys[] = {
          {"left", Key::Left},   {"right", Key::Right},   {"up", Key::Up},
          {"down", Key::Down},   {"escape", Key::Escape}};
      auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                             [&](const auto& k) { return what == k.first; });
      if (it == std::end(kKeys))
        return fail("unknown key \"" + what + "\" (left, right, up, down, escape or click)");
      if (w.size() != 2) return fail("unexpected text after the key \"" + what + "\"");
      e.key = it->second;
    }
    parsed.push_back(e);
  }
  // Lines may come in any tick order. Stability matters within a tick: "5 left" before "5 up"
  // stays that way.
  std::stable_sort(parsed.begin(), parsed.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.tick < b.tick; });
  events = std::move(parsed);
  return true;
}
