// pebbrix-cli solve: runs the solver on a maze file and writes the winning keys as an input file.
#include "cli/solve_command.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "cli/arguments.h"
#include "cli/output.h"
#include "game/replay.h"
#include "maze/maze_file.h"
#include "solver/solver.h"

namespace {

// Seconds as a decimal number such as 60 or 0.5.
bool parseSeconds(const std::string& text, double& value) {
  std::istringstream in(text);
  double v = 0;
  if (!(in >> v) || !in.eof() || !(v > 0) || v > 1e7) return false;
  value = v;
  return true;
}

std::string fixed(double v, int decimals) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(decimals) << v;
  return s.str();
}

// What this process holds in memory already (its code, libraries, the maze text), from
// /proc/self/statm; 0 when that cannot be read.
std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Beside the searches' own tables: their working copies of the game, the helper thread's stack
// and what the allocator keeps for itself.
constexpr std::size_t kBesideTheSearches = std::size_t{4} << 20;

}  // namespace

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string mazePath, outPath;
  unsigned long long seed = 0, ticks = 5000, memory = 2048, threads = 2;
  double seconds = 60;
  bool haveSeed = false, shortest = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    auto value = [&] {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    if (a == "--seed") {
      if (!value() || !parseUnsigned(v, 0xFFFFFFFFULL, seed))
        return usage(err, "--seed takes a whole number from 0 to 4294967295");
      haveSeed = true;
    } else if (a == "--time-limit") {
      if (!value() || !parseSeconds(v, seconds))
        return usage(err, "--time-limit takes a number of seconds above 0");
    } else if (a == "--max-ticks") {
      if (!value() || !parseUnsigned(v, 0xFFFFFFF0ULL, ticks) || ticks == 0)
        return usage(err, "--max-ticks takes a whole number from 1 to 4294967280");
    } else if (a == "--memory") {
      if (!value() || !parseUnsigned(v, 1ULL << 30, memory) || memory < 16)
        return usage(err, "--memory takes a number of megabytes, 16 or more");
    } else if (a == "--threads") {
      if (!value() || !parseUnsigned(v, 2, threads) || threads == 0)
        return usage(err, "--threads takes 1 or 2");
    } else if (a == "--shortest") {
      shortest = true;
    } else if (a == "--out") {
      if (!value() || v.empty()) return usage(err, "--out takes a file name");
      outPath = v;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return usage(err, "unknown option \"" + a + "\"");
    } else if (mazePath.empty()) {
      mazePath = a;
    } else {
      return usage(err, "more than one maze given");
    }
  }
  if (mazePath.empty()) return usage(err, "solve needs a maze file");

  std::string text;
  if (!readMazeText(mazePath, text, err)) return 1;
  if (!haveSeed) {
    seed = static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
  }

  SolverLimits limits;
  limits.seconds = seconds;
  limits.maxTicks = static_cast<std::uint32_t>(ticks);
  // --memory is the whole process's peak: what it holds already and what the searches need
  // beside their tables come off what they may use.
  const std::size_t taken = residentBytes() + kBesideTheSearches;
  const std::size_t total = static_cast<std::size_t>(memory) << 20;
  limits.memoryBytes = total > taken ? total - taken : 0;
  limits.threads = static_cast<int>(threads);
  limits.shortest = shortest;

  // Progress only for a person watching a terminal, on one line rewritten in place.
  const bool showProgress = &err == &std::cerr && isatty(STDERR_FILENO);
  std::function<void(const SolverProgress&)> progress;
  if (showProgress)
    progress = [&err](const SolverProgress& p) {
      err << "\rsolving: " << p.states << " states, " << fixed(p.seconds, 1) << " s   "
          << std::flush;
    };
  const SolverResult result =
      solveMaze(text, mazePath, static_cast<std::uint32_t>(seed), limits, nullptr, progress);
  if (showProgress) err << '\r' << std::string(60, ' ') << '\r';

  const std::string effort = std::to_string(result.states) + " states explored in " +
                             fixed(result.seconds, 2) + " s, seed " + std::to_string(seed);
  switch (result.answer) {
    case SolverAnswer::BadMaze:
      err << result.why.english << '\n';
      return 1;
    case SolverAnswer::NotFound:
      err << "not found: " << result.why.english << "; " << effort << '\n';
      return kSolveNotFound;
    case SolverAnswer::NotWinnable:
      err << "not winnable: " << result.why.english << "; " << effort << '\n';
      return kSolveNotWinnable;
    case SolverAnswer::Found:
      break;
  }
  const Replay replay =
      solverReplay(result.input, static_cast<std::uint32_t>(seed), result.ticks);
  std::string comment = "pebbrix-cli solve: wins at tick " + std::to_string(result.ticks);
  if (shortest) comment += result.provenShortest ? ", the shortest win" : ", the shortest found";
  // The answer is written before it is announced: a found answer that was lost is no success.
  FileError error;
  if (outPath.empty()) {
    out << formatReplay(replay, comment);
    if (!flushOutput(out)) {
      err << "pebbrix-cli: " << lostOutput(out, "the answer") << '\n';
      return kExitOutputLost;
    }
  } else if (!writeReplayFile(outPath, replay, comment, error)) {
    err << error.english << '\n';
    return kExitOutputLost;
  }
  err << "found: wins at tick " << result.ticks << " with " << result.input.size() << " keys; ";
  if (shortest && result.provenShortest) err << "the shortest win: no game of fewer ticks wins; ";
  if (shortest && !result.provenShortest)
    err << "the shortest found, not proven (" << result.why.english << "); ";
  err << effort << '\n';
  return shortest && !result.provenShortest ? kSolveNotProvenShortest : 0;
}
