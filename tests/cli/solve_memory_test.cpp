// pebbrix-cli solve --memory N: the whole program's peak stays under N megabytes, on one thread
// and on two, until every search has filled its share. The peak is what the kernel counts for the
// program (its largest resident set), as `time -v` shows it.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PEBBRIX_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PEBBRIX_SANITIZED 1
#endif

namespace {
namespace fs = std::filesystem;

// A 41 x 31 board of grass with twelve diamonds spread over it, the player in one corner and the
// door in the other, and a butterfly walled in at the middle: the quota of 13 cannot be met, so
// the searches run until each has filled its share of the memory.
const std::string kSealedButterfly =
    PEBBRIX_SOURCE_DIR "/tests/cli/memory/grass-41x31-sealed-butterfly.maz";

struct Peak {
  int status = -1;
  long kilobytes = 0;  // the largest resident set
  std::string err;
};

// Runs pebbrix-cli with `args` and keeps its peak. The child starts as a copy of this test
// program, whose own resident set (a few megabytes) counts too, far below the limits tested.
Peak solveAndMeasure(const std::vector<std::string>& args, const fs::path& errFile) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open("/dev/null", O_WRONLY);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
    std::vector<std::string> argv = {PEBBRIX_BIN_DIR "/pebbrix-cli"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  Peak peak;
  if (::wait4(child, &status, 0, &usage) != child) return peak;
  peak.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  peak.kilobytes = usage.ru_maxrss;
  std::ifstream in(errFile);
  std::ostringstream text;
  text << in.rdbuf();
  peak.err = text.str();
  return peak;
}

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
  TempFolder temp;
  // The time limit only guards against a search that never ends: the memory runs out first.
  const Peak peak = solveAndMeasure({"solve", kSealedButterfly, "--seed", "1", "--memory",
                                     std::to_string(c.megabytes), "--threads",
                                     std::to_string(c.threads), "--time-limit", "600"},
                                    temp.path() / "err.txt");
  // Not found for want of memory: the searches did fill their shares, so the peak is the one
  // the limit is about.
  ASSERT_EQ(peak.status, 5) << peak.err;
  EXPECT_EQ(peak.err.rfind("not found: the memory limit was reached;", 0), 0u) << peak.err;
  EXPECT_LE(peak.kilobytes, c.megabytes * 1024L)
      << "peak " << peak.kilobytes / 1024.0 << " MiB for --memory " << c.megabytes;
}

// Two threads at 96 MB once peaked at 102 MiB: the walking searches' tables were counted short
// (the keys of their moves not at all), and grew past their share by doubling.
INSTANTIATE_TEST_SUITE_P(ProcessPeak, SolveStaysWithinItsMemory,
                         ::testing::Values(MemoryCase{"TwoThreads96", 96, 2},
                                           MemoryCase{"OneThread64", 64, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
