// Runs gridwright-cli as a child process with the given arguments and
// standard input, and collects its standard output, standard error and
// exit status. Input and outputs go through temporary files, so no pipe can
// fill up and stall either side.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gridwright::cli_test {

struct CliRun {
  int status = -1;  // exit status; -1 when the tool did not exit normally
  std::string out;
  std::string err;
};

CliRun RunCli(const std::vector<std::string>& args, std::string_view input = {});

// Path of a file under tests/data.
std::string TestDataPath(std::string_view name);

// Reads a whole file; fails the current test when it cannot.
std::string ReadFile(const std::string& path);

// Splits text into lines at '\n' (a final line end makes no empty line).
std::vector<std::string> SplitLines(std::string_view text);

// Splits one line at tabs.
std::vector<std::string> SplitTabs(std::string_view line);

}  // namespace gridwright::cli_test
