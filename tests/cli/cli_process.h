// Runs gridwright-cli as a child process with the given arguments and
// standard input, and collects its standard output, standard error and
// exit status. Input and outputs go through temporary files, so no pipe can
// fill up and stall either side.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace gridwright::cli_test {

struct CliRun {
  int status = -1;  // exit status; -1 when the tool did not exit normally
  std::string out;
  std::string err;
};

// A temporary file, removed again when the holder goes.
class TempFile {
 public:
  TempFile();
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// kMerged: standard error goes to the same file as standard output, so
// CliRun::out shows the order of both; CliRun::err stays empty.
enum class Streams { kApart, kMerged };

CliRun RunCli(const std::vector<std::string>& args, std::string_view input = {},
              Streams streams = Streams::kApart);

// Starts gridwright-cli with `args` and the descriptors `in`, `out` and `err`
// as its standard streams, every signal at its default action and none
// blocked (a test runner may have left SIGINT ignored). Returns its process
// id, or -1 after failing the current test.
pid_t StartCli(const std::vector<std::string>& args, int in, int out, int err);

// Path of a file under tests/data.
std::string TestDataPath(std::string_view name);

// Reads a whole file; fails the current test when it cannot.
std::string ReadFile(const std::string& path);

// Splits text into lines at '\n' (a final line end makes no empty line).
std::vector<std::string> SplitLines(std::string_view text);

// Splits one line at tabs.
std::vector<std::string> SplitTabs(std::string_view line);

}  // namespace gridwright::cli_test
