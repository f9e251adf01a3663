/*
 * Runs the Qt-linked booklet helper for `book`: it finds this program's path through
 * /proc/self/exe, joins GRIDWRIGHT_BOOK_HELPER to its folder and execs it with the same argv. Only
 * a failed lookup or exec returns.
 */
#include "cli/book_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/diagnostics.h"

namespace gridwright::cli {

int RunBookHelper(char** argv) {
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  // A link that fills the whole 4096-byte buffer may be cut short, so it counts as a failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= self.size()) {
    std::fputs("gridwright-cli: book: cannot find this program's own folder\n", stderr);
    return kExitBadInput;
  }
  self.resize(static_cast<std::size_t>(length));
  const std::string helper = self.substr(0, self.rfind('/') + 1) + GRIDWRIGHT_BOOK_HELPER;
  execv(helper.c_str(), argv);
  std::fprintf(stderr, "gridwright-cli: book needs %s: %s\n", Escaped(helper, 300).c_str(),
               std::strerror(errno));
  return kExitBadInput;
}

}  // namespace gridwright::cli
