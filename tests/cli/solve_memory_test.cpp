// pebbrix-cli solve --memory N: the whole program's peak stays under N megabytes, on one thread
// and on two, until every search has filled its share. The peak is what the kernel counts for the
// program (its largest resident set), as `time -v` shows it.
#include <string>

#include <gtest/gtest.h>

#include "support/cli_process.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PEBBRIX_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PEBBRIX_SANITIZED 1
#endif

namespace {

// A 41 x 31 board of grass with twelve diamonds spread over it, the player in one corner and the
// door in the other, and a butterfly walled in at the middle: the quota of 13 cannot be met, so
// the searches run until each has filled its share of the memory.
const std::string kSealedButterfly =
    PEBBRIX_SOURCE_DIR "/tests/cli/memory/grass-41x31-sealed-butterfly.maz";

struct MemoryCase {
  const char* name;
  int megabytes;
  int threads;
};

void PrintTo(const MemoryCase& c, std::ostream* out) {
  *out << "--memory " << c.megabytes << " --threads " << c.threads;
}

class SolveStaysWithinItsMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(SolveStaysWithinItsMemory, UntilEverySearchHasFilledItsShare) {
#ifdef PEBBRIX_SANITIZED
  GTEST_SKIP() << "a sanitizer's own tables are part of the program's peak";
#endif
  const MemoryCase& c = GetParam();
  // The time limit only guards against a search that never ends: the memory runs out first.
  const CliProcessResult run =
      runCliProcess({"solve", kSealedButterfly, "--seed", "1", "--memory",
                     std::to_string(c.megabytes), "--threads", std::to_string(c.threads),
                     "--time-limit", "600"},
                    "/dev/null");
  // Not found for want of memory: the searches did fill their shares, so the peak is the one
  // the limit is about.
  ASSERT_EQ(run.status, 5) << run.err;
  EXPECT_EQ(run.err.rfind("not found: the memory limit was reached;", 0), 0u) << run.err;
  EXPECT_LE(run.peakKilobytes, c.megabytes * 1024L)
      << "peak " << run.peakKilobytes / 1024.0 << " MiB for --memory " << c.megabytes;
}

// Two threads at 96 MB once peaked at 102 MiB: the walking searches' tables were counted short
// (the keys of their moves not at all), and grew past their share by doubling.
INSTANTIATE_TEST_SUITE_P(ProcessPeak, SolveStaysWithinItsMemory,
                         ::testing::Values(MemoryCase{"TwoThreads96", 96, 2},
                                           MemoryCase{"OneThread64", 64, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
