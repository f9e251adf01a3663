// The two commands of gridwright-cli. Each returns the process exit status:
// 0 all done, 1 a malformed input line or an output failure, 2 an input
// that cannot be opened or read.
#pragma once

#include <cstdio>

#include "arguments.h"

namespace gridwright::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// Writes request.count puzzles to `out`, one a line.
int RunMake(const MakeRequest& request, std::FILE* out, std::FILE* err);

// Grades every puzzle line of the request's input, one result line each on
// `out`; a message for each malformed line on `err`.
int RunGrade(const GradeRequest& request, std::FILE* out, std::FILE* err);

}  // namespace gridwright::cli
