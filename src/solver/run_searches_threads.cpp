// The searches at once, a thread each (see run_searches.h).
#include <chrono>
#include <memory>
#include <thread>

#include "solver/run_searches.h"

namespace {

// A thread that is asked to stop and waited for when it goes, however this scope is left.
struct Worker {
  StopFlag stop;
  std::atomic<bool> done{false};
  std::thread thread;

  ~Worker() {
    stop.request();
    if (thread.joinable()) thread.join();
  }
};

}  // namespace

void runSearches(const std::vector<SearchWork>& works, const std::function<bool()>& watch) {
  std::vector<std::unique_ptr<Worker>> workers;
  for (const SearchWork& work : works) {
    auto& w = *workers.emplace_back(std::make_unique<Worker>());
    w.thread = std::thread([&work, &w] {
      work(w.stop);
      w.done = true;
    });
  }
  auto allDone = [&] {
    for (const auto& w : workers)
      if (!w->done) return false;
    return true;
  };
  while (!allDone()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!watch()) break;
  }
  for (const auto& w : workers) w->stop.request();
  workers.clear();  // waits for each
}
