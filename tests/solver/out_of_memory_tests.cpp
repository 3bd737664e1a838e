// The solver when memory runs out for real: a std::bad_alloc in either of its threads, or before
// they start, becomes the answer "not found: out of memory" instead of ending the program.
//
// Its own test program, because it replaces the global operator new: once armed, every large
// allocation made by the chosen threads fails.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "maze/maze_file.h"
#include "solver/solver.h"
#include "support/sample_maze.h"

namespace {

// The search's tables and blocks are far above this; the test's own allocations stay below it.
constexpr std::size_t kLarge = std::size_t{64} << 10;

enum class Victim { None, Caller, OtherThreads };
std::atomic<Victim> gVictim{Victim::None};
std::thread::id gCaller;

bool failsHere(std::size_t size) {
  const Victim v = gVictim.load(std::memory_order_relaxed);
  if (v == Victim::None || size < kLarge) return false;
  return (std::this_thread::get_id() == gCaller) == (v == Victim::Caller);
}

}  // namespace

// The replacements hand out and take back malloc's memory, which GCC cannot see across them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  if (failsHere(size)) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

std::string sampleMaze(const std::string& name) { return sampleMazeText(name); }

struct FailureCase {
  const char* name;
  Victim victim;
  bool afterFirstProgress;  // armed once the search is under way, or from the start
};

class SolverOutOfMemory : public ::testing::TestWithParam<FailureCase> {
 protected:
  void TearDown() override { gVictim = Victim::None; }
};

TEST_P(SolverOutOfMemory, IsAnAnswer) {
  const FailureCase& c = GetParam();
  // A large maze whose search grows its tables for a long time.
  const std::string text = sampleMaze("12-the-great-deep");
  SolverLimits limits;
  limits.seconds = 60;
  limits.threads = 2;
  gCaller = std::this_thread::get_id();
  if (!c.afterFirstProgress) gVictim = c.victim;
  bool progressed = false;
  const SolverResult result =
      solveMaze(text, "12", 1, limits, nullptr, [&](const SolverProgress&) {
        progressed = true;
        gVictim = c.victim;
      });
  gVictim = Victim::None;
  EXPECT_EQ(result.answer, SolverAnswer::NotFound);
  EXPECT_EQ(result.why.english, "out of memory");
  EXPECT_EQ(result.why.polish, "zabrakło pamięci");
  EXPECT_LT(result.seconds, 30) << "a failed thread stops the other one";
  if (c.afterFirstProgress) {
    EXPECT_TRUE(progressed);
  }
}

const FailureCase kFailureCases[] = {
    {"BeforeTheSearchesStart", Victim::Caller, false},
    {"InTheHelperThread", Victim::OtherThreads, false},
    {"InTheCallingThreadMidSearch", Victim::Caller, true},
    {"InTheHelperThreadMidSearch", Victim::OtherThreads, true},
};

INSTANTIATE_TEST_SUITE_P(Threads, SolverOutOfMemory, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
