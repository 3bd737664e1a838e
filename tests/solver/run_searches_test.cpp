// The solver's searches at once (this build has threads): each runs to its end, or is asked to stop
// and waited for as soon as the watcher has seen enough.
#include "solver/run_searches.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(SolverRunSearches, EveryWorkRunsToItsEndAndIsWaitedFor) {
  std::atomic<int> ended{0};
  int watched = 0;
  auto work = [&](const StopFlag&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    ++ended;
  };
  runSearches({work, work, work}, [&] {
    ++watched;
    return true;
  });
  EXPECT_EQ(ended, 3);  // none is still running when it returns
  EXPECT_GT(watched, 0);
}

TEST(SolverRunSearches, TheWatcherEndsThemAllAndNothingRunsOnAfterwards) {
  // One work ends by itself; the other only when asked. Once the first has ended, the watcher has
  // seen enough: the second is asked to stop, and has stopped when runSearches returns.
  std::atomic<bool> firstDone{false}, secondStopped{false};
  runSearches(
      {[&](const StopFlag&) { firstDone = true; },
       [&](const StopFlag& stop) {
         while (!stop.requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
         secondStopped = true;
       }},
      [&] { return !firstDone; });
  EXPECT_TRUE(firstDone);
  EXPECT_TRUE(secondStopped);
}
