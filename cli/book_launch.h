// `book` runs in a helper program that links Qt (book_main.cpp); the tool
// itself links none, so that make and grade start fast.
#pragma once

namespace gridwright::cli {

// Replaces this process with the helper, at GRIDWRIGHT_BOOK_HELPER from
// this program's own folder, giving it `argv` unchanged. Returns only when
// that fails, with a message on standard error and the exit status.
int RunBookHelper(char** argv);

}  // namespace gridwright::cli
