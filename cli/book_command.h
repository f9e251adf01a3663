// book: a PDF booklet of made or read puzzles and their solutions. Runs in
// the booklet helper program, which links Qt; a QGuiApplication must exist.
#pragma once

#include <cstdio>

#include "cli/arguments.h"
#include "cli/stop_signals.h"

namespace gridwright::cli {

// The paper of the locale's LC_PAPER: letter for its size, else A4.
Paper LocalePaper();

// Returns the exit status as the other commands do (commands.h); 1 also
// when the output file exists without `force` or a grade was not reached.
int RunBook(const BookRequest& request, std::FILE* err, const StopSignals& stop);

}  // namespace gridwright::cli
