// gridwright-cli: the batch companion of the Gridwright program, for making
// or grading many puzzles at once. See `gridwright-cli --help`.
#include <gridwright_version.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "commands.h"

namespace gridwright::cli {
namespace {

int WriteText(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kExitOk;
  std::fputs("gridwright-cli: cannot write the output\n", stderr);
  return kExitBadInput;
}

int Run(const Request& request) {
  if (std::holds_alternative<HelpRequest>(request)) return WriteText(HelpText());
  if (std::holds_alternative<VersionRequest>(request)) {
    return WriteText(std::string("gridwright-cli ") + kVersion + "\n");
  }
  // Whole blocks to pipes and files; lines as they come to a terminal.
  if (isatty(STDOUT_FILENO) != 1) std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  if (const auto* make = std::get_if<MakeRequest>(&request)) {
    return RunMake(*make, stdout, stderr);
  }
  return RunGrade(std::get<GradeRequest>(request), stdout, stderr);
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
  return Run(request.value());
}
