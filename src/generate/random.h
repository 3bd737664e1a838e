// Everything random in a fresh maze comes from this generator of our own
// (splitmix64), never from the standard library's distributions, whose results
// differ between library versions: the same seed gives the same bytes anywhere.
#pragma once
#include <cstdint>

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n - 1 (n > 0).
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // lo .. hi (lo <= hi).
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  // True with chance percent / 100.
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_;
};
