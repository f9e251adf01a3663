// gridwright-cli: the batch companion of the Gridwright program, for making,
// grading or explaining many puzzles at once. See `gridwright-cli --help`.
#include <gridwright_version.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/book_launch.h"
#include "cli/commands.h"
#include "cli/line_output.h"
#include "cli/stop_signals.h"

namespace gridwright::cli {
namespace {

int WriteText(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kExitOk;
  std::fputs("gridwright-cli: cannot write the output\n", stderr);
  return kExitBadInput;
}

// Output goes out in whole blocks to pipes and files, line by line to a
// terminal or when asked. (book is run by its helper, before this.)
int Run(const Request& request) {
  if (std::holds_alternative<HelpRequest>(request)) return WriteText(HelpText());
  if (std::holds_alternative<VersionRequest>(request)) {
    return WriteText(std::string("gridwright-cli ") + kVersion + "\n");
  }
  const bool toTerminal = isatty(STDOUT_FILENO) == 1;
  StopSignals stop;
  int status = kExitOk;
  if (const auto* make = std::get_if<MakeRequest>(&request)) {
    LineOutput out(STDOUT_FILENO, make->lineBuffered || toTerminal);
    status = RunMake(*make, out, stderr, stop);
  } else if (const auto* grade = std::get_if<GradeRequest>(&request)) {
    LineOutput out(STDOUT_FILENO, grade->lineBuffered || toTerminal);
    status = RunGrade(*grade, out, stderr, stop);
  } else if (const auto* explain = std::get_if<ExplainRequest>(&request)) {
    LineOutput out(STDOUT_FILENO, explain->input.lineBuffered || toTerminal);
    status = RunExplain(*explain, out, stderr, stop);
  }
  if (stop.stopRequested()) return stop.EndByCaughtSignal();
  return status;
}

}  // namespace
}  // namespace gridwright::cli

int main(int argc, char** argv) {
  using namespace gridwright::cli;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto request = ParseArguments(args);
  if (!request) {
    std::fprintf(stderr, "gridwright-cli: %s\n", request.error().c_str());
    const std::string_view usage = UsageText();
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    std::fputs("Try 'gridwright-cli --help' for more.\n", stderr);
    return kExitUsage;
  }
  if (std::holds_alternative<BookRequest>(request.value())) return RunBookHelper(argv);
  return Run(request.value());
}
