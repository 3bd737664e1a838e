// Benchmarks of the solver: how many states a search stores per second on a small and on the
// largest sample maze, and how long the solver takes (10 s at most) for every maze of every set
// under data/Maze and every maze of the hard set in tests/solver/hard, with the tick of the win it
// finds; BM_Solve60 gives each maze of the collection a minute. BM_Hint asks the hint's search
// (10 s at most) from the positions one third and two thirds along each maze's shipped replay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_setup.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"
#include "solver/position_search.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace {

const std::filesystem::path kMazes = std::filesystem::path(PEBBRIX_SOURCE_DIR) / "data" / "Maze";
const std::filesystem::path kSolutions =
    std::filesystem::path(PEBBRIX_SOURCE_DIR) / "tests" / "solutions";
const std::filesystem::path kHard =
    std::filesystem::path(PEBBRIX_SOURCE_DIR) / "tests" / "solver" / "hard";

// `name` is the maze's path under data/Maze without ".maz", e.g. "1-pierwsze-kroki/01-first-steps".
// A name starting with "hard/" is a maze of the hard set.
std::string sampleText(const std::string& name) {
  std::string text, error;
  const auto path = name.rfind("hard/", 0) == 0 ? kHard / (name.substr(5) + ".maz")
                                                 : kMazes / (name + ".maz");
  if (!readWholeFile(path.string(), text, error)) throw std::runtime_error(error);
  return text;
}

// A sample maze with its exit door taken away, so the search never ends by winning, started as the
// solver starts a game.
World endlessGame(const std::string& name) {
  MazeFile maze;
  std::string error;
  if (!parseMaze(sampleText(name), name, maze, error)) throw std::runtime_error(error);
  for (int x = 0; x <= maze.maxX; ++x)
    for (int y = 0; y <= maze.maxY; ++y)
      if (maze.grid.at(x, y) == tile::ExitDoor) maze.grid.set(x, y, tile::Grass);
  World g;
  loadMazeTextIntoGame(g, formatMaze(maze), name, error);
  g.random.seed(1);
  prepareGame(g);
  startGame(g);
  g.goalX = g.playerX;
  g.goalY = g.playerY;
  return g;
}

// States stored per second by one search on one core (new states only), and states examined per
// second (every tick run from a stored state, whether its result was new or not).
void BM_SearchStates(benchmark::State& state, const char* maze, bool mergeDugCells,
                     bool breadthFirst = false) {
  const World root = endlessGame(maze);
  SearchOptions options;
  options.mergeDugCells = mergeDugCells;
  options.breadthFirst = breadthFirst;
  options.memoryBytes = std::size_t{1} << 30;
  std::uint64_t states = 0, examined = 0;
  auto control = std::make_unique<SearchControl>();
  control->deadline = std::chrono::steady_clock::time_point::max();
  auto search = std::make_unique<Search>(root, options, *control);
  for (auto _ : state) {
    const std::uint64_t before = search->states(), looked = search->examined();
    if (search->run(64) != SearchEnd::Running) {
      state.PauseTiming();
      search = std::make_unique<Search>(root, options, *control);
      state.ResumeTiming();
      continue;
    }
    states += search->states() - before;
    examined += search->examined() - looked;
  }
  state.counters["states/s"] = benchmark::Counter(static_cast<double>(states),
                                                  benchmark::Counter::kIsRate);
  state.counters["examined/s"] = benchmark::Counter(static_cast<double>(examined),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_SearchStates, small_06_merging, "2-magia-i-stwory/06-butterfly-shafts", true)
    ->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_SearchStates, small_06_exact, "2-magia-i-stwory/06-butterfly-shafts", false)
    ->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_SearchStates, small_06_breadth_first, "2-magia-i-stwory/06-butterfly-shafts",
                  false, true)
    ->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_SearchStates, largest_12_merging, "5-mistrzowie/12-the-great-deep", true)
    ->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_SearchStates, largest_12_exact, "5-mistrzowie/12-the-great-deep", false)
    ->Unit(benchmark::kMillisecond)->MinTime(3);

// The whole solver, its searches on two threads, as `pebbrix-cli solve --seed 1 --time-limit S`
// runs it (S is 10, or 60 for BM_Solve60).
void BM_Solve(benchmark::State& state, const std::string& maze, double seconds) {
  const std::string text = sampleText(maze);
  SolverLimits limits;
  limits.seconds = seconds;
  SolverResult result;
  for (auto _ : state) result = solveMaze(text, maze, 1, limits);
  state.counters["found"] = result.answer == SolverAnswer::Found ? 1 : 0;
  state.counters["ticks"] = result.ticks;
  state.counters["states"] = static_cast<double>(result.states);
  state.SetLabel(result.answer == SolverAnswer::Found ? "found" : result.why.english);
}
// The hint in the middle of a game, as the board window asks it: the game is played with the
// maze's shipped replay up to `part` thirds of its length, then the hint's search runs from there
// with the board's limits (10 s, two threads).
void BM_Hint(benchmark::State& state, const std::string& maze, int part) {
  const std::string text = sampleText(maze);
  Replay solution;
  std::string error;
  if (!readReplayFile((kSolutions / (maze + ".in")).string(), solution, error))
    throw std::runtime_error(error);
  // Thirds of the game the replay plays, which ends with the win (its "ticks" line may run on).
  const std::uint32_t seed = solution.seed.value_or(1);
  ReplayPosition where;
  if (!positionAfterReplay(text, maze, solution, seed, where, error))
    throw std::runtime_error(error);
  const std::uint32_t at = where.tick * static_cast<std::uint32_t>(part) / 3;
  Replay first = solution;
  first.ticks = at;
  std::erase_if(first.events, [at](const ReplayEvent& e) { return e.tick > at; });
  if (!positionAfterReplay(text, maze, first, seed, where, error))
    throw std::runtime_error(error);
  SolverLimits limits;
  limits.seconds = 10;
  SolverResult result;
  for (auto _ : state) result = solvePosition(where.world, limits);
  state.counters["at"] = where.tick;
  state.counters["found"] = result.answer == SolverAnswer::Found ? 1 : 0;
  state.counters["ticks"] = result.ticks;
  state.counters["states"] = static_cast<double>(result.states);
  state.counters["s"] = result.seconds;
  state.SetLabel(where.end != ReplayEnd::Playing        ? "the game ended before"
                 : result.answer == SolverAnswer::Found ? "found"
                                                        : result.why.english);
}

// Every maze of every set, in playing order, then the hard set.
std::vector<std::string> allMazes() {
  std::vector<std::string> names, hard;
  for (const auto& e : std::filesystem::recursive_directory_iterator(kMazes))
    if (e.path().extension() == ".maz")
      names.push_back(e.path().lexically_relative(kMazes).replace_extension().generic_string());
  for (const auto& e : std::filesystem::directory_iterator(kHard))
    if (e.path().extension() == ".maz") hard.push_back("hard/" + e.path().stem().string());
  std::sort(names.begin(), names.end());
  std::sort(hard.begin(), hard.end());
  names.insert(names.end(), hard.begin(), hard.end());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& maze : allMazes())
    benchmark::RegisterBenchmark(("BM_Solve/" + maze).c_str(), BM_Solve, maze, 10.0)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  // The collection's mazes with a minute each.
  for (const std::string& maze : allMazes())
    if (maze.rfind("hard/", 0) != 0)
      benchmark::RegisterBenchmark(("BM_Solve60/" + maze).c_str(), BM_Solve, maze, 60.0)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  // The hint from a third and from two thirds of the way along each shipped win.
  for (const std::string& maze : allMazes())
    if (maze.rfind("hard/", 0) != 0)
      for (int part : {1, 2})
        benchmark::RegisterBenchmark(
            ("BM_Hint/" + maze + (part == 1 ? "/third" : "/two-thirds")).c_str(), BM_Hint, maze,
            part)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
