// The commands of gridwright-cli. Each returns the process exit status:
// 0 all done, 1 a malformed input line or an output failure, 2 an input
// that cannot be opened or read. Each stops early, its output lines written
// out, once `stop` has caught a signal; the caller then ends the process.
#pragma once

#include <cstdio>
#include <string>

#include "arguments.h"
#include "line_output.h"
#include "stop_signals.h"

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

}  // namespace gridwright::cli
