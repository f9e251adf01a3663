// Grading speed over files of puzzles, through the same GradeTypedGrid the
// batch tool and the window use. Parsing is done once, before timing.
//
// Usage: bench_grading [benchmark flags] [--corpus=DIR] [FILE...]
// Without FILE: top1465.txt and sudoku_exchange_medium.txt from the folder
// DIR, else $GRIDWRIGHT_CORPUS, else the project's own tests/data.
// Counters: puzzles per file; per puzzle mean/median/p90/max in ms, and
// slowest_line, the file line of the slowest puzzle (feed it to
// `gridwright-cli grade` to look at it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_stats.h"
#include "engine/grading.h"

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
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!LoadPuzzles(files[i], sets[i])) return 1;
    const auto slash = files[i].find_last_of('/');
    const std::string name =
        "Grade/" + (slash == std::string::npos ? files[i] : files[i].substr(slash + 1));
    benchmark::RegisterBenchmark(name.c_str(), GradeFile, &sets[i])->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
