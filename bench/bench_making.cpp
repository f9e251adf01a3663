// Puzzle making speed per level and symmetry, and the complete-grid maker
// alone, each timed two ways:
//
//   clock   the program's own path: RandomSource::FromClock(), which reads
//           the processor's tick counter at every re-seed (tens of
//           thousands of times per complete grid). The headline figures.
//   replay  RandomSource::Replay(i), whose clock always reads 0, exactly as
//           `gridwright-cli make --seed i --count 1` makes case i; the
//           slowest case (slowest_seed) can be made again there.
//
// Each making case i (1..N) starts from a fresh SolveState and source. N
// comes from GRIDWRIGHT_BENCH_PUZZLES (default 200). After the runs a table
// sets the two mean times side by side.
//
// Usage: bench_making [--benchmark_filter=REGEX] [other benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "bench/bench_stats.h"
#include "making/makers.h"
#include "making/random_source.h"

namespace gridwright::bench {
namespace {

enum class Source { kClock, kReplay };

// Mean milliseconds per item of one case, by source; 0 until measured.
struct SummaryRow {
  std::string name;
  double clock = 0;
  double replay = 0;
  double* For(Source source) { return source == Source::kClock ? &clock : &replay; }
};
// In registration order; a deque keeps the rows where the benchmarks point.
using Summary = std::deque<SummaryRow>;

RandomSource MakeSource(Source source, std::uint64_t seed) {
  return source == Source::kClock ? RandomSource::FromClock() : RandomSource::Replay(seed);
}

// `replay` is the command that remakes a replayed case, short of its seed.
void MakePuzzles(benchmark::State& state, Level level, bool symmetrical, Source source,
                 const std::string& replay, double* mean) {
  PuzzleOptions options;
  options.level = level;
  options.symmetrical = symmetrical;
  std::vector<CaseTime> times;
  std::uint64_t seed = 0;
  double total = 0;
  for (auto _ : state) {
    ++seed;
    RandomSource random = MakeSource(source, seed);
    SolveState solveState;
    const double start = ThreadCpuMilliseconds();
    const GivenMask givens = MakePuzzle(options, solveState, random);
    const double stop = ThreadCpuMilliseconds();
    benchmark::DoNotOptimize(givens);
    times.push_back({stop - start, seed});
    total += stop - start;
  }
  state.SetItemsProcessed(state.iterations());
  *mean = total / static_cast<double>(state.iterations());
  // A clock case cannot be made again, so it names no key.
  if (source == Source::kReplay) {
    ReportCaseTimes(state, std::move(times), "slowest_seed", replay);
  } else {
    ReportCaseTimes(state, std::move(times), "", "");
  }
}

// One source for the whole run, as the program's maker uses it.
void CompleteGrids(benchmark::State& state, Source source, double* mean) {
  RandomSource random = MakeSource(source, 1);
  Grid grid{};
  const double start = ThreadCpuMilliseconds();
  for (auto _ : state) {
    MakeCompleteGrid(grid, random);
    benchmark::DoNotOptimize(grid);
  }
  // The last call is the run that is reported.
  *mean = (ThreadCpuMilliseconds() - start) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}

void RegisterAll(Summary& summary) {
  const auto puzzles = EnvNumber("GRIDWRIGHT_BENCH_PUZZLES", 200);
  const struct {
    const char* name;
    Level level;
  } levels[] = {
      {"easy", Level::kEasy}, {"moderate", Level::kModerate}, {"difficult", Level::kDifficult}};
  const struct {
    const char* name;
    Source source;
  } sources[] = {{"clock", Source::kClock}, {"replay", Source::kReplay}};
  for (const bool symmetrical : {false, true}) {
    for (const auto& l : levels) {
      const std::string name =
          std::string("Make/") + (symmetrical ? "symmetrical/" : "plain/") + l.name;
      const std::string replay = std::string("slowest: gridwright-cli make --level ") + l.name +
                                 (symmetrical ? " --symmetrical" : "") + " --seed ";
      SummaryRow& row = summary.emplace_back(SummaryRow{name});
      for (const auto& s : sources) {
        benchmark::RegisterBenchmark((name + "/" + s.name).c_str(), MakePuzzles, l.level,
                                     symmetrical, s.source, replay, row.For(s.source))
            ->Iterations(puzzles)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  SummaryRow& row = summary.emplace_back(SummaryRow{"MakeCompleteGrid"});
  for (const auto& s : sources) {
    benchmark::RegisterBenchmark((row.name + "/" + s.name).c_str(), CompleteGrids, s.source,
                                 row.For(s.source))
        ->Unit(benchmark::kMicrosecond);
  }
}

void PrintSummary(const Summary& summary) {
  std::printf(
      "\nMean thread CPU ms per item: the program's path (clock read at every re-seed)\n"
      "and beside it the replayed source (clock reads 0)\n");
  std::printf("%-28s %10s %10s %8s\n", "case", "program", "replay", "ratio");
  for (const SummaryRow& row : summary) {
    if (row.clock == 0 && row.replay == 0) continue;  // filtered out
    std::printf("%-28s %10.3f %10.3f", row.name.c_str(), row.clock, row.replay);
    if (row.clock > 0 && row.replay > 0) std::printf(" %8.2f", row.clock / row.replay);
    std::printf("\n");
  }
}

}  // namespace
}  // namespace gridwright::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  gridwright::bench::Summary summary;
  gridwright::bench::RegisterAll(summary);
  benchmark::RunSpecifiedBenchmarks();
  gridwright::bench::PrintSummary(summary);
  benchmark::Shutdown();
  return 0;
}
