// pebbrix-cli solve: runs the solver on a maze file and writes the winning keys as an input file.
#include "cli/solve_command.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/arguments.h"
#include "cli/options.h"
#include "cli/output.h"
#include "game/replay.h"
#include "game/session.h"
#include "maze/maze_file.h"
#include "solver/position_search.h"
#include "solver/solver.h"

namespace {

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

struct SolveOptions {
  std::string mazePath, outPath, afterPath;
  unsigned long long seed = 0, ticks = 5000, memory = 2048, threads = 2;
  double seconds = 60;
  bool haveSeed = false, shortest = false;
};

// Reads the command line into `o`; the usage message, or nothing.
std::optional<std::string> readOptions(const std::vector<std::string>& args, SolveOptions& o) {
  const Option options[] = {
      seedOption(o.seed, &o.haveSeed),
      {"--time-limit", Seconds{&o.seconds}, "--time-limit takes a number of seconds above 0"},
      {"--max-ticks", Whole{&o.ticks, 1, 0xFFFFFFF0ULL},
       "--max-ticks takes a whole number from 1 to 4294967280"},
      {"--memory", Whole{&o.memory, 16, 1ULL << 30},
       "--memory takes a number of megabytes, 16 or more"},
      {"--threads", Whole{&o.threads, 1, 2}, "--threads takes 1 or 2"},
      {"--shortest", Flag{&o.shortest}},
      {"--out", File{&o.outPath}, "--out takes a file name"},
      {"--after", File{&o.afterPath}, "--after takes a replay file"},
  };
  if (auto problem = readOneMazeCommandLine(args, options, o.mazePath, "solve needs a maze file"))
    return problem;
  if (o.shortest && !o.afterPath.empty()) return "--shortest and --after cannot be used together";
  // The answer is a replay: written over the maze, it would take the maze's place.
  std::error_code same;
  if (!o.outPath.empty() && (o.outPath == o.mazePath ||
                             std::filesystem::equivalent(o.outPath, o.mazePath, same)))
    return "--out names the maze itself (\"" + o.mazePath +
           "\"): the answer would replace the maze";
  return std::nullopt;
}

SolverLimits limitsOf(const SolveOptions& o) {
  SolverLimits limits;
  limits.seconds = o.seconds;
  limits.maxTicks = static_cast<std::uint32_t>(o.ticks);
  // --memory is the whole process's peak: what it holds already and what the searches need
  // beside their tables come off what they may use.
  const std::size_t taken = residentBytes() + kBesideTheSearches;
  const std::size_t total = static_cast<std::size_t>(o.memory) << 20;
  limits.memoryBytes = total > taken ? total - taken : 0;
  limits.threads = static_cast<int>(o.threads);
  limits.shortest = o.shortest;
  return limits;
}

// Why a replay given with --after leaves nothing to search; empty while the game goes on.
std::string overAlready(const ReplayPosition& where, const std::string& replayPath) {
  const std::string at = " at tick " + std::to_string(where.tick);
  switch (where.end) {
    case ReplayEnd::Playing: return {};
    case ReplayEnd::Won: return replayPath + ": the replay has already won the game" + at;
    case ReplayEnd::Died: return replayPath + ": the player is already dead" + at;
    case ReplayEnd::Quit: return replayPath + ": the replay quits the game" + at;
    case ReplayEnd::Failed: return replayPath + ": the game stopped inside a frame" + at;
  }
  return {};
}

// The replay of --after, read and played to where it leaves the game. A status other than 0
// when that fails or leaves nothing to search.
int playGiven(const SolveOptions& o, const std::string& mazeText, Replay& given,
              std::uint32_t& seed, ReplayPosition& where, std::ostream& err) {
  FileError error;
  if (!readReplayFile(o.afterPath, given, error)) {
    err << error.english << '\n';
    return 2;
  }
  World maze;
  std::string polish;
  GameSession loader(maze);
  if (!loader.loadMazeText(mazeText, o.mazePath, polish)) return 1;  // never: it was just read
  if (!replayFitsMaze(given, o.afterPath, maze.maxX, maze.maxY, kTileSize, error)) {
    err << error.english << '\n';
    return 2;
  }
  // The command line wins over the replay's own seed.
  if (!o.haveSeed && given.seed) seed = *given.seed;
  if (!positionAfterReplay(mazeText, o.mazePath, given, seed, where, polish)) return 1;
  const std::string over = overAlready(where, o.afterPath);
  if (!over.empty()) {
    err << over << "; nothing is left to search\n";
    // A game that broke inside a frame is an internal error, not an end of the game.
    return where.end == ReplayEnd::Failed ? kExitOutputLost : kSolveGameOver;
  }
  return 0;
}

// Writes the answer to --out or standard output before it is announced: a found answer that
// was lost is no success. False, with the reason on `err`, when it cannot be written.
bool writeAnswer(const SolveOptions& o, const Replay& replay, const std::string& comment,
                 std::ostream& out, std::ostream& err) {
  FileError error;
  if (o.outPath.empty()) {
    out << formatReplay(replay, comment);
    if (!flushOutput(out)) {
      err << "pebbrix-cli: " << lostOutput(out, "the answer") << '\n';
      return false;
    }
  } else if (!writeReplayFile(o.outPath, replay, comment, error)) {
    err << error.english << '\n';
    return false;
  }
  return true;
}

// The search, from the maze's start or from where --after's replay left the game (`from`), with
// its progress on one line rewritten in place for a person watching a terminal.
SolverResult search(const SolveOptions& o, const std::string& mazeText, std::uint32_t seed,
                    const ReplayPosition* from, std::ostream& err) {
  const bool showProgress = &err == &std::cerr && isatty(STDERR_FILENO);
  std::function<void(const SolverProgress&)> progress;
  if (showProgress)
    progress = [&err](const SolverProgress& p) {
      err << "\rsolving: " << p.states << " states, " << fixed(p.seconds, 1) << " s   "
          << std::flush;
    };
  const SolverLimits limits = limitsOf(o);
  SolverResult result = from ? solvePosition(from->world, limits, nullptr, progress)
                             : solveMaze(mazeText, o.mazePath, seed, limits, nullptr, progress);
  if (showProgress) err << '\r' << std::string(60, ' ') << '\r';
  return result;
}

// The replay of the win `result` found. After --after's replay (`given`) it holds the given keys
// and then the found ones, and from the maze's start the two must win as one game, or no win
// was found.
Replay winningReplay(const std::string& mazeText, const Replay* given, std::uint32_t seed,
                     SolverResult& result) {
  if (!given) return solverReplay(result.input, seed, result.ticks);
  Replay replay = continuedReplay(*given, result.input, seed, result.ticks);
  if (!wholeReplayWins(mazeText, replay, seed)) {
    result.answer = SolverAnswer::NotFound;
    result.why.english = "the win found does not win when the whole replay is played";
  }
  return replay;
}

// Says why a search found no win and returns its exit status; 0 when it found one.
int tellNoWin(const SolverResult& result, const std::string& effort, std::ostream& err) {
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
  return 0;
}

// Writes the win's replay and then says what was found; the exit status.
int deliver(const SolveOptions& o, const SolverResult& result, const Replay& replay,
            const ReplayPosition* from, const std::string& effort, std::ostream& out,
            std::ostream& err) {
  std::string comment = "pebbrix-cli solve: wins at tick " + std::to_string(result.ticks);
  if (from) comment += ", going on from tick " + std::to_string(from->tick) + " of the replay";
  if (o.shortest) comment += result.provenShortest ? ", the shortest win" : ", the shortest found";
  if (!writeAnswer(o, replay, comment, out, err)) return kExitOutputLost;
  err << "found: wins at tick " << result.ticks << " with " << result.input.size() << " keys";
  if (from) err << " after tick " << from->tick << " of the replay";
  err << "; ";
  if (o.shortest && result.provenShortest) err << "the shortest win: no game of fewer ticks wins; ";
  if (o.shortest && !result.provenShortest)
    err << "the shortest found, not proven (" << result.why.english << "); ";
  err << effort << '\n';
  return o.shortest && !result.provenShortest ? kSolveNotProvenShortest : 0;
}

}  // namespace

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  SolveOptions o;
  if (const auto problem = readOptions(args, o)) return usage(err, *problem);
  std::string text;
  if (!readMazeText(o.mazePath, text, err)) return 1;
  std::uint32_t seed = o.haveSeed ? static_cast<std::uint32_t>(o.seed)
                                  : static_cast<std::uint32_t>(std::chrono::system_clock::now()
                                                                   .time_since_epoch()
                                                                   .count());
  const bool after = !o.afterPath.empty();
  Replay given;
  ReplayPosition where;
  if (after)
    if (const int status = playGiven(o, text, given, seed, where, err)) return status;

  SolverResult result = search(o, text, seed, after ? &where : nullptr, err);
  const std::string effort = std::to_string(result.states) + " states explored in " +
                             fixed(result.seconds, 2) + " s, seed " + std::to_string(seed);
  Replay replay;
  if (result.answer == SolverAnswer::Found)
    replay = winningReplay(text, after ? &given : nullptr, seed, result);
  if (const int status = tellNoWin(result, effort, err)) return status;
  return deliver(o, result, replay, after ? &where : nullptr, effort, out, err);
}
