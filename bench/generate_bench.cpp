// How long pebbrix-cli generate takes, by size, difficulty and seed, and how many candidates it
// builds before one is won with the difficulty asked for. 30 x 16 is the size the goal of a few
// seconds a maze is set for; one iteration each, as a generation takes seconds.
#include <benchmark/benchmark.h>

#include "generate/generator.h"

namespace {

void Generate(benchmark::State& state) {
  GeneratorRequest request;
  request.width = static_cast<int>(state.range(0));
  request.height = static_cast<int>(state.range(1));
  request.difficulty = static_cast<int>(state.range(2));
  request.seed = static_cast<std::uint32_t>(state.range(3));
  GeneratedMaze made;
  for (auto _ : state) {
    made = generateMaze(request);
    benchmark::DoNotOptimize(made.mazeText);
  }
  state.counters["found"] = made.found;
  state.counters["candidate"] = made.candidate;
  state.counters["difficulty"] = made.difficulty;
  state.counters["ticks"] = made.win.ticks.value_or(0);
  state.counters["states"] = static_cast<double>(made.states);
}

BENCHMARK(Generate)
    ->ArgNames({"w", "h", "difficulty", "seed"})
    ->ArgsProduct({{30}, {16}, {1, 2, 3, 4, 5}, {1, 2, 3}})
    ->Args({20, 12, 3, 1})
    ->Args({40, 22, 3, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
