// make: one random source for the whole run, so a seed fixes every puzzle
// of the run and the first puzzle of --seed S equals that of --count 1.
#include <string>

#include "commands.h"
#include "making/makers.h"
#include "making/puzzle_record.h"
#include "making/random_source.h"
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
  RandomSource random =
      request.seed ? RandomSource::Replay(*request.seed) : RandomSource::FromClock();
  PuzzleOptions options;
  options.level = request.level;
  options.symmetrical = request.symmetrical;
  ProgressLine progress("made");
  std::string line;
  for (std::int64_t made = 0; made < request.count && !stop.stopRequested(); ++made) {
    SolveState state;
    const GivenMask givens = MakePuzzle(options, state, random);
    line.clear();
    if (request.format == OutputFormat::kRecord) {
      line = WritePuzzleRecord(PuzzleRecord{state.grid, givens});
    } else {
      AppendGridLine(line, state.grid, givens);
    }
    line += '\n';
    if (!out.Add(line)) break;
    progress.Update(made + 1, request.count);
  }
  progress.Clear();
  if (!out.Flush()) {
    ReportWriteFault(out, err);
    return kExitBadInput;
  }
  return kExitOk;
}

}  // namespace gridwright::cli
