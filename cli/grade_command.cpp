// grade: reads puzzle lines, grades each with GradeTypedGrid, and writes one
// tab-separated result line per puzzle. Malformed lines are reported on the
// error stream and skipped; the run goes on to the end. explain reads its
// puzzles the same way (ForEachPuzzle).
#include <charconv>
#include <cstring>
#include <string>

#include "commands.h"
#include "diagnostics.h"
#include "engine/grading.h"
#include "progress_line.h"
#include "puzzle_lines.h"

namespace gridwright::cli {
namespace {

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
                  const StopSignals& stop, const PuzzleHandler& handle) {
  const std::string shownName = ShownInputName(request.file);
  Input input(request.file);
  if (input.fd() < 0) {
    std::fprintf(err, "gridwright-cli: cannot open %s: %s\n", shownName.c_str(),
                 std::strerror(input.openErrno()));
    return kExitUsage;
  }

  ProgressLine progress("graded");
  // Keeps results and messages in order on a shared terminal.
  PuzzleLines lines(input.fd(), stop, shownName, err, [&] {
    progress.Clear();
    out.Flush();
  });
  std::int64_t graded = 0;
  while (lines.Next()) {
    if (!handle(lines.puzzle(), lines.lineNumber())) break;
    progress.Update(++graded);
  }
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
  std::string line;
  return ForEachPuzzle(request, out, err, stop, [&](const TypedGrid& typed, std::int64_t) {
    SolveState state;
    const GradeOutcome outcome = GradeTypedGrid(typed, state);
    line.clear();
    AppendResultLine(line, typed, outcome, state);
    return out.Add(line);
  });
}

}  // namespace gridwright::cli
