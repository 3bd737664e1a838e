// Where the solver meets threads, and the only place: searches that run at once, each on a thread
// of its own, in a build that has threads, and one after another in a build without them (the
// page's WebAssembly). The searches read a StopFlag, never a thread's own stop token.
#pragma once
#include <atomic>
#include <functional>
#include <vector>

// A request to stop, made by whoever runs the work and read by the work.
class StopFlag {
 public:
  bool requested() const { return requested_.load(std::memory_order_relaxed); }
  void request() { requested_.store(true, std::memory_order_relaxed); }

 private:
  std::atomic<bool> requested_{false};
};

using SearchWork = std::function<void(const StopFlag&)>;

// Runs every work to its end or until it is asked to stop. With threads, all at once, each on a
// thread of its own, while this thread calls `watch` every 20 ms: once every work has ended, or
// as soon as `watch` returns false, the works still running are asked to stop, and every one is
// waited for. Without threads, one after another in their order, `watch` called after each; when
// it returns false the works not yet started are left out. The works catch their own failures.
void runSearches(const std::vector<SearchWork>& works, const std::function<bool()>& watch);
