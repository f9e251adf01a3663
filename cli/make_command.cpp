// make: one random source for the whole run, so a seed fixes every puzzle
// of the run and the first puzzle of --seed S equals that of --count 1.
#include <string>

#include "commands.h"
#include "graded_making.h"
#include "making/puzzle_record.h"
#include "progress_line.h"

namespace gridwright::cli {
namespace {

// 81 characters: the digit of each given, '.' for the other cells.
void AppendGridLine(std::string& line, const Grid& solution, const GivenMask& givens) {
  for (CellIndex c = 0; c < kCellCount; ++c) {
    line += givens[c] ? static_cast<char>('0' + solution[c]) : '.';
  }
}

}  // namespace

int RunMake(const MakeRequest& request, LineOutput& out, std::FILE* err, const StopSignals& stop) {
  GradedMaking making(request, false);
  ProgressLine progress("made");
  std::string line;
  MadePuzzle puzzle;
  bool reached = true;
  for (std::int64_t made = 0; made < request.count && !stop.stopRequested(); ++made) {
    // Only a graded run shows its attempts, which then exceed the puzzles.
    const auto showProgress = [&] {
      progress.Update(made, request.count, request.grade ? making.attempts() : 0);
    };
    const auto outcome = making.Next(puzzle, stop, showProgress);
    if (outcome == GradedMaking::Outcome::kStopped) break;
    if (outcome == GradedMaking::Outcome::kNotReached) {
      reached = false;
      break;
    }
    line.clear();
    if (request.format == OutputFormat::kRecord) {
      line = WritePuzzleRecord(PuzzleRecord{puzzle.solution, puzzle.givens});
    } else {
      AppendGridLine(line, puzzle.solution, puzzle.givens);
    }
    line += '\n';
    if (!out.Add(line)) break;
  }
  progress.Clear();
  if (!out.Flush()) {
    ReportWriteFault(out, err);
    return kExitBadInput;
  }
  if (!reached) {
    std::fprintf(err, "gridwright-cli: %s\n", making.NotReachedMessage().c_str());
    return kExitBadInput;
  }
  return kExitOk;
}

}  // namespace gridwright::cli
