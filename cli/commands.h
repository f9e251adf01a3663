// The commands of gridwright-cli. Each returns the process exit status:
// 0 all done, 1 a malformed input line or an output failure, 2 an input
// that cannot be opened or read. Each stops early, its output lines written
// out, once `stop` has caught a signal; the caller then ends the process.
#pragma once

#include <cstdint>
#include <cstdio>

#include <functional>
#include <string>

#include "cli/arguments.h"
#include "cli/line_output.h"
#include "cli/stop_signals.h"
#include "engine/grading.h"

namespace gridwright::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// Writes request.count puzzles to `out`, one a line.
int RunMake(const MakeRequest& request, LineOutput& out, std::FILE* err, const StopSignals& stop);

// Grades every puzzle line of the request's input, one result line each on
// `out`; a message for each malformed line on `err`, up to a limit.
int RunGrade(const GradeRequest& request, LineOutput& out, std::FILE* err, const StopSignals& stop);

// The name of an input file as messages show it: escaped, "<stdin>" for
// the empty name of standard input.
std::string ShownInputName(const std::string& file);

// Writes each puzzle's solving steps and then its grade line.
int RunExplain(const ExplainRequest& request, LineOutput& out, std::FILE* err,
               const StopSignals& stop);

// The reading path of grade and explain: each well-formed puzzle line of
// the request's input goes to `work` with its line number (from 1), which
// appends the puzzle's output lines to its third argument; malformed lines
// get their messages on `err`. With more than one job (request.jobs) the
// work runs on that many threads while this one reads, and the output of
// each puzzle is written in input order, messages after the output of the
// lines before them, as with one. Returns the exit status.
using PuzzleWork =
    std::function<void(const TypedGrid& typed, std::int64_t lineNumber, std::string& lines)>;
int ForEachPuzzle(const GradeRequest& request, LineOutput& out, std::FILE* err,
                  const StopSignals& stop, const PuzzleWork& work);

// Appends grade's seven tab-separated columns and '\n' to `line`.
void AppendResultLine(std::string& line, const TypedGrid& typed, const GradeOutcome& outcome,
                      const SolveState& state);

}  // namespace gridwright::cli
