// make: puzzles made on --jobs threads and written in their order, so that
// a seed fixes every puzzle of the run whatever the number of threads, and
// the first puzzle of --seed S equals that of --count 1.
#include <string>

#include "cli/commands.h"
#include "cli/graded_making.h"
#include "cli/progress_line.h"
#include "making/puzzle_record.h"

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
  ProgressLine progress("made");
  std::string line;
  const auto outcome = MakeInOrder(request, false, stop, progress, [&](const MadePuzzle& puzzle) {
    line.clear();
    if (request.format == OutputFormat::kRecord) {
      line = WritePuzzleRecord(PuzzleRecord{puzzle.solution, puzzle.givens});
    } else {
      AppendGridLine(line, puzzle.solution, puzzle.givens);
    }
    line += '\n';
    return out.Add(line);
  });
  progress.Clear();
  if (!out.Flush()) {
    ReportWriteFault(out, err);
    return kExitBadInput;
  }
  if (outcome == GradedMaking::Outcome::kNotReached) {
    std::fprintf(err, "gridwright-cli: %s\n", NotReachedMessage(request).c_str());
    return kExitBadInput;
  }
  return kExitOk;
}

}  // namespace gridwright::cli
