// The searches one after another, for a build without threads (see run_searches.h).
#include "solver/run_searches.h"

void runSearches(const std::vector<SearchWork>& works, const std::function<bool()>& watch) {
  for (const SearchWork& work : works) {
    const StopFlag never;
    work(never);
    if (!watch()) return;
  }
}
