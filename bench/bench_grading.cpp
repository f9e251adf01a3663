// Grading speed over files of puzzles, through the same GradeTypedGrid the
// batch tool and the window use. Parsing is done once, before timing.
//
// Usage: bench_grading [benchmark flags] [--corpus=DIR] [FILE...]
// Without FILE: top1465.txt and sudoku_exchange_medium.txt from the folder
// DIR, else $GRIDWRIGHT_CORPUS, else the project's own tests/data.
// Grade/FILE counters: puzzles per file; per puzzle mean/median/p90/max in
// ms, and slowest_line, the file line of the slowest puzzle (feed it to
// `gridwright-cli grade` to look at it).
// Search/FILE times the complete search alone (CountSolutions up to 2, as
// grading calls it) over the puzzles of the file whose graded solve leaves
// cells open, the only ones that reach it; counters: puzzles, and us_per_puzzle,
// the thread CPU time per puzzle in microseconds. Run the search alone with
// --benchmark_filter=Search.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_stats.h"
#include "engine/grading.h"
#include "engine/solution_search.h"
#include "engine/solve_observer.h"

namespace gridwright::bench {
namespace {

struct FilePuzzle {
  TypedGrid typed;
  std::uint64_t line;  // 1-based line of the file
};

// Reads the puzzle lines of a file; '#' and blank lines are skipped, and a
// malformed line stops the program with a message.
bool LoadPuzzles(const std::string& path, std::vector<FilePuzzle>& puzzles) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "bench_grading: cannot open %s\n", path.c_str());
    return false;
  }
  std::string text;
  std::uint64_t line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text.front() == '#') continue;
    const auto typed = ParseGridLine(text);
    if (!typed) {
      std::fprintf(stderr, "bench_grading: %s:%llu: %s\n", path.c_str(),
                   static_cast<unsigned long long>(line), typed.error().c_str());
      return false;
    }
    puzzles.push_back({typed.value(), line});
  }
  return true;
}

void GradeFile(benchmark::State& state, const std::vector<FilePuzzle>* puzzles) {
  // Per puzzle, its mean time over all passes.
  std::vector<CaseTime> times;
  for (const FilePuzzle& p : *puzzles) times.push_back({0.0, p.line});
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles->size(); ++i) {
      SolveState solveState;
      const double start = ThreadCpuMilliseconds();
      const GradeOutcome outcome = GradeTypedGrid((*puzzles)[i].typed, solveState);
      const double stop = ThreadCpuMilliseconds();
      benchmark::DoNotOptimize(outcome);
      times[i].milliseconds += stop - start;
    }
  }
  for (CaseTime& t : times) t.milliseconds /= static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles->size()));
  state.counters["puzzles"] = static_cast<double>(puzzles->size());
  ReportCaseTimes(state, std::move(times), "slowest_line", "slowest: line ");
}

// Hears whether grading fell back on the complete search.
class SearchSpotter : public SolveObserver {
 public:
  void OnStep(const SolveStep& step) override {
    reached = reached || step.rule == StepRule::kSearch;
  }
  bool reached = false;
};

// The givens of the puzzles whose graded solve reaches the complete search.
std::vector<Grid> PuzzlesReachingSearch(const std::vector<FilePuzzle>& puzzles) {
  std::vector<Grid> out;
  for (const FilePuzzle& p : puzzles) {
    SolveState s;
    SearchSpotter spotter;
    GradeTypedGrid(p.typed, s, &spotter);
    if (!spotter.reached) continue;
    Grid givens{};
    for (CellIndex c = 0; c < kCellCount; ++c) {
      const char ch = p.typed.cells[c];
      givens[c] = static_cast<Digit>(ch >= '1' && ch <= '9' ? ch - '0' : 0);
    }
    out.push_back(givens);
  }
  return out;
}

void SearchFile(benchmark::State& state, const std::vector<Grid>* puzzles) {
  double milliseconds = 0.0;
  for (auto _ : state) {
    const double start = ThreadCpuMilliseconds();
    for (const Grid& givens : *puzzles) {
      Grid solution;
      const int solutions = CountSolutions(givens, 2, &solution);
      benchmark::DoNotOptimize(solutions);
      benchmark::DoNotOptimize(solution);
    }
    milliseconds += ThreadCpuMilliseconds() - start;
  }
  const auto count = static_cast<std::int64_t>(puzzles->size());
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["puzzles"] = static_cast<double>(count);
  state.counters["us_per_puzzle"] =
      1e3 * milliseconds / static_cast<double>(state.iterations() * count);
}

}  // namespace
}  // namespace gridwright::bench

int main(int argc, char** argv) {
  using namespace gridwright::bench;
  benchmark::Initialize(&argc, argv);
  const char* env = std::getenv("GRIDWRIGHT_CORPUS");
  std::string folder = env != nullptr && *env != '\0' ? env : GRIDWRIGHT_PUZZLE_DIR;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--corpus=")) {
      folder = arg.substr(9);
    } else if (arg == "--corpus" && i + 1 < argc) {
      folder = argv[++i];
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    files = {folder + "/top1465.txt", folder + "/sudoku_exchange_medium.txt"};
  }
  // Kept alive for the whole run: the benchmarks point into it.
  std::vector<std::vector<FilePuzzle>> sets(files.size());
  std::vector<std::vector<gridwright::Grid>> searched(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!LoadPuzzles(files[i], sets[i])) return 1;
    const auto slash = files[i].find_last_of('/');
    const std::string file = slash == std::string::npos ? files[i] : files[i].substr(slash + 1);
    benchmark::RegisterBenchmark(("Grade/" + file).c_str(), GradeFile, &sets[i])
        ->Unit(benchmark::kMillisecond);
    searched[i] = PuzzlesReachingSearch(sets[i]);
    if (!searched[i].empty()) {
      benchmark::RegisterBenchmark(("Search/" + file).c_str(), SearchFile, &searched[i])
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
