// grade: reads puzzle lines, grades each with GradeTypedGrid, and writes one
// tab-separated result line per puzzle. Malformed lines are reported on the
// error stream and skipped; the run goes on to the end. explain reads its
// puzzles the same way (ForEachPuzzle). With --jobs N above 1 this thread
// reads while N others grade, and the results leave in input order.
#include <charconv>
#include <cstring>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/ordered_jobs.h"
#include "cli/progress_line.h"
#include "cli/puzzle_lines.h"
#include "engine/grading.h"

namespace gridwright::cli {
namespace {

// A puzzle handed to another thread, with its line for messages and jsonl.
struct NumberedPuzzle {
  TypedGrid typed{};
  std::int64_t lineNumber = 0;
};

void AppendNumber(std::string& line, long long value) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  (void)ec;
  line.append(digits, end);
}

}  // namespace

// puzzle, solved|stuck, FilledCount, EffortCount, TrialMark, message, grid.
void AppendResultLine(std::string& line, const TypedGrid& typed, const GradeOutcome& outcome,
                      const SolveState& state) {
  for (const char cell : typed.cells) line += (cell >= '1' && cell <= '9') ? cell : '.';
  line += '\t';
  line += outcome.solved() ? "solved" : "stuck";
  line += '\t';
  AppendNumber(line, state.filledCount);
  line += '\t';
  AppendNumber(line, state.effortCount);
  line += '\t';
  AppendNumber(line, state.trialMark);
  line += '\t';
  line += GradeMessage(outcome.grade);
  line += '\t';
  for (const Digit d : state.grid) line += (d >= 0 && d <= 9) ? static_cast<char>('0' + d) : '?';
  line += '\n';
}

std::string ShownInputName(const std::string& file) {
  return Escaped(file.empty() ? "<stdin>" : file, 200);
}

int ForEachPuzzle(const GradeRequest& request, LineOutput& out, std::FILE* err,
                  const StopSignals& stop, const PuzzleWork& work) {
  const std::string shownName = ShownInputName(request.file);
  Input input(request.file);
  if (input.fd() < 0) {
    std::fprintf(err, "gridwright-cli: cannot open %s: %s\n", shownName.c_str(),
                 std::strerror(input.openErrno()));
    return kExitUsage;
  }

  ProgressLine progress("graded");
  std::int64_t graded = 0;
  // The output of one puzzle, written out with its progress.
  const auto deliver = [&](const std::string& lines) {
    if (!out.Add(lines)) return false;
    progress.Update(++graded);
    return true;
  };
  // With more jobs than one the puzzles are worked on by other threads;
  // this one reads, and waits for the window to move on.
  const int jobs = JobsFor(request.jobs);
  std::optional<OrderedJobs<NumberedPuzzle, std::string>> pool;
  if (jobs > 1) {
    pool.emplace(
        jobs, static_cast<std::size_t>(jobs) * kWindowPerJob,
        [&](int, const NumberedPuzzle& puzzle, std::string& lines) {
          lines.clear();
          work(puzzle.typed, puzzle.lineNumber, lines);
        },
        [&](const NumberedPuzzle&, std::string& lines) { return deliver(lines); });
  }

  // Keeps results and messages in order on a shared terminal: the output
  // of every line before the message is written out first.
  PuzzleLines lines(input.fd(), stop, shownName, err, [&] {
    if (pool && !pool->Drain()) return false;
    progress.Clear();
    out.Flush();
    return true;
  });
  std::string block;
  while (lines.Next()) {
    if (pool) {
      if (!pool->Submit({lines.puzzle(), lines.lineNumber()})) break;
      continue;
    }
    block.clear();
    work(lines.puzzle(), lines.lineNumber(), block);
    if (!deliver(block)) break;
  }
  if (pool) pool->Finish();
  progress.Clear();

  const bool written = out.Flush();
  if (!lines.Finish()) return kExitUsage;
  if (!written) {
    ReportWriteFault(out, err);
    return kExitBadInput;
  }
  return lines.malformed() > 0 ? kExitBadInput : kExitOk;
}

int RunGrade(const GradeRequest& request, LineOutput& out, std::FILE* err,
             const StopSignals& stop) {
  return ForEachPuzzle(request, out, err, stop,
                       [](const TypedGrid& typed, std::int64_t, std::string& lines) {
                         SolveState state;
                         const GradeOutcome outcome = GradeTypedGrid(typed, state);
                         AppendResultLine(lines, typed, outcome, state);
                       });
}

}  // namespace gridwright::cli
