// Puzzle making speed per level and symmetry, and the complete-grid maker
// alone.
//
// Each making case i (1..N) runs with RandomSource::Replay(i) and a fresh
// SolveState, exactly as `gridwright-cli make --seed i --count 1` does, so
// the slowest case named by the slowest_seed counter can be replayed there.
// N comes from GRIDWRIGHT_BENCH_PUZZLES (default 200).
//
// Usage: bench_making [--benchmark_filter=REGEX] [other benchmark flags]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_stats.h"
#include "making/makers.h"
#include "making/random_source.h"

namespace gridwright::bench {
namespace {

// `replay` is the command that remakes a case, short of its seed.
void MakePuzzles(benchmark::State& state, Level level, bool symmetrical,
                 const std::string& replay) {
  PuzzleOptions options;
  options.level = level;
  options.symmetrical = symmetrical;
  std::vector<CaseTime> times;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    ++seed;
    RandomSource random = RandomSource::Replay(seed);
    SolveState solveState;
    const double start = ThreadCpuMilliseconds();
    const GivenMask givens = MakePuzzle(options, solveState, random);
    const double stop = ThreadCpuMilliseconds();
    benchmark::DoNotOptimize(givens);
    times.push_back({stop - start, seed});
  }
  state.SetItemsProcessed(state.iterations());
  ReportCaseTimes(state, std::move(times), "slowest_seed", replay);
}

// One source for the whole run, as the program's maker uses it.
void CompleteGridReplay(benchmark::State& state) {
  RandomSource random = RandomSource::Replay(1);
  Grid grid{};
  for (auto _ : state) {
    MakeCompleteGrid(grid, random);
    benchmark::DoNotOptimize(grid);
  }
  state.SetItemsProcessed(state.iterations());
}

void CompleteGridClock(benchmark::State& state) {
  RandomSource random = RandomSource::FromClock();
  Grid grid{};
  for (auto _ : state) {
    MakeCompleteGrid(grid, random);
    benchmark::DoNotOptimize(grid);
  }
  state.SetItemsProcessed(state.iterations());
}

void RegisterAll() {
  const auto puzzles = EnvNumber("GRIDWRIGHT_BENCH_PUZZLES", 200);
  const struct {
    const char* name;
    Level level;
  } levels[] = {
      {"easy", Level::kEasy}, {"moderate", Level::kModerate}, {"difficult", Level::kDifficult}};
  for (const bool symmetrical : {false, true}) {
    for (const auto& l : levels) {
      const std::string name =
          std::string("Make/") + (symmetrical ? "symmetrical/" : "plain/") + l.name;
      const std::string replay = std::string("slowest: gridwright-cli make --level ") + l.name +
                                 (symmetrical ? " --symmetrical" : "") + " --seed ";
      benchmark::RegisterBenchmark(name.c_str(), MakePuzzles, l.level, symmetrical, replay)
          ->Iterations(puzzles)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("MakeCompleteGrid/replay", CompleteGridReplay)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("MakeCompleteGrid/clock", CompleteGridClock)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace
}  // namespace gridwright::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  gridwright::bench::RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
