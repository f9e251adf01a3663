// gridwright-cli stopped by a signal while it runs: the output holds whole
// lines only, the line in hand finished or dropped, and the tool ends by
// that signal. --line-buffered answers each line while the input is open.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "engine/grading.h"
#include "tests/cli/cli_process.h"

namespace gridwright {
namespace {

using cli_test::ReadFile;
using cli_test::SplitLines;
using cli_test::SplitTabs;
using cli_test::StartCli;
using cli_test::TempFile;

constexpr auto kPatience = std::chrono::seconds(60);
constexpr std::size_t kGridLineBytes = 82;  // 81 cells and '\n'

// The size of the file at `path` once it has content and has kept the same
// size for 50 ms, or 0 after kPatience. (A size read while a write is under
// way can show part of that write.)
off_t WaitForContent(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  off_t seen = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    struct stat info {};
    const off_t size = stat(path.c_str(), &info) == 0 ? info.st_size : 0;
    if (size > 0 && size == seen) return size;
    seen = size;
    std::this_thread::sleep_for(std::chrono::milliseconds(seen > 0 ? 50 : 5));
  }
  return 0;
}

// Reads from `fd` up to and including the next '\n', or to the end of the
// output; waits at most kPatience for each piece.
std::string ReadLine(int fd) {
  std::string line;
  char ch = 0;
  while (line.empty() || line.back() != '\n') {
    pollfd ready{fd, POLLIN, 0};
    const int wait =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience).count());
    if (poll(&ready, 1, wait) <= 0 || read(fd, &ch, 1) != 1) break;
    line += ch;
  }
  return line;
}

// Waits until the process sleeps (for the tool: waits for input, once its
// output pipe is drained). False when it does not within kPatience.
bool WaitUntilAsleep(pid_t pid) {
  const std::string statPath = "/proc/" + std::to_string(pid) + "/stat";
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    // "pid (name) state ...": the state follows the last ')'.
    const std::string stat = ReadFile(statPath);
    const auto close = stat.rfind(')');
    if (close != std::string::npos && stat.compare(close, 3, ") S") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// True when the process ends by `signal` within kPatience (a shell reports
// that as 128 + signal). A process still running then is killed.
::testing::AssertionResult EndedBy(pid_t pid, int signal) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  int wstatus = 0;
  pid_t ended = 0;
  while ((ended = waitpid(pid, &wstatus, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
      return ::testing::AssertionFailure() << "still running";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (ended != pid) return ::testing::AssertionFailure() << "waitpid failed";
  if (WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == signal) return ::testing::AssertionSuccess();
  if (WIFEXITED(wstatus)) {
    return ::testing::AssertionFailure() << "exited with status " << WEXITSTATUS(wstatus);
  }
  return ::testing::AssertionFailure() << "ended by signal " << WTERMSIG(wstatus);
}

TEST(StopSignals, MakeIntoAFileEndsAtALineEndAndByTheSignal) {
  struct StopCase {
    int signal;
    const char* jobs;
  };
  for (const auto [signal, jobs] :
       {StopCase{SIGINT, "1"}, StopCase{SIGTERM, "2"}, StopCase{SIGHUP, "3"}}) {
    SCOPED_TRACE(std::string(strsignal(signal)) + ", --jobs " + jobs);
    TempFile out;
    const int outFd = open(out.path().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    const int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
    ASSERT_GE(outFd, 0);
    ASSERT_GE(nullFd, 0);
    const pid_t pid = StartCli({"make", "--level", "easy", "--count", "1000000000", "--jobs", jobs},
                               nullFd, outFd, nullFd);
    close(outFd);
    close(nullFd);
    ASSERT_GT(pid, 0);

    // Output leaves in blocks of whole lines, of nearly 64 KiB each.
    const off_t firstBlock = WaitForContent(out.path());
    if (firstBlock == 0) kill(pid, SIGKILL);
    EXPECT_EQ(firstBlock % kGridLineBytes, 0u) << firstBlock;
    EXPECT_GE(firstBlock, 65536 - static_cast<off_t>(kGridLineBytes));

    kill(pid, signal);
    EXPECT_TRUE(EndedBy(pid, signal));
    const std::string text = ReadFile(out.path());
    ASSERT_GT(text.size(), static_cast<std::size_t>(firstBlock));
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.size() % kGridLineBytes, 0u) << text.size();
    for (const std::string& line : SplitLines(text)) {
      ASSERT_TRUE(ParseGridLine(line).ok()) << line;
    }
  }
}

// With --jobs 2 the answer comes from another thread while the reading
// thread waits for more input.
TEST(StopSignals, LineBufferedGradeAnswersAtOnceAndDropsAHalfLine) {
  constexpr std::string_view kPuzzles[] = {
      "483921657967345821251876493548132976729564138136798245372689514814253769695417382",
      "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
  };
  int in[2];
  int out[2];
  ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  const int nullFd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = StartCli({"grade", "--line-buffered", "--jobs", "2"}, in[0], out[1], nullFd);
  close(in[0]);
  close(out[1]);
  close(nullFd);
  ASSERT_GT(pid, 0);

  for (const std::string_view puzzle : kPuzzles) {
    const std::string line = std::string(puzzle) + "\n";
    ASSERT_EQ(write(in[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    const std::string answer = ReadLine(out[0]);
    ASSERT_TRUE(answer.ends_with('\n')) << "no answer to " << puzzle;
    const auto columns = SplitTabs(answer.substr(0, answer.size() - 1));
    ASSERT_EQ(columns.size(), 7u) << answer;
    EXPECT_EQ(columns[0], puzzle);
    EXPECT_EQ(columns[1], "solved");
  }

  // The signal comes while the tool waits for the rest of a line.
  const std::string_view half = kPuzzles[1].substr(0, 40);
  ASSERT_EQ(write(in[1], half.data(), half.size()), static_cast<ssize_t>(half.size()));
  EXPECT_TRUE(WaitUntilAsleep(pid));
  kill(pid, SIGTERM);
  EXPECT_TRUE(EndedBy(pid, SIGTERM));
  EXPECT_EQ(ReadLine(out[0]), "");
  close(in[1]);
  close(out[0]);
}

TEST(StopSignals, LineBufferedExplainAnswersEachPuzzleAtOnce) {
  int in[2];
  int out[2];
  ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  const int nullFd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = StartCli({"explain", "--format", "jsonl", "--line-buffered", "--jobs", "3"},
                             in[0], out[1], nullFd);
  close(in[0]);
  close(out[1]);
  close(nullFd);
  ASSERT_GT(pid, 0);

  // An easy puzzle: its steps, then the puzzle's own line, while the
  // input stays open.
  const std::string puzzle =
      "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..\n";
  ASSERT_EQ(write(in[1], puzzle.data(), puzzle.size()), static_cast<ssize_t>(puzzle.size()));
  std::string line;
  int steps = 0;
  while ((line = ReadLine(out[0])).find("\"rule\"") != std::string::npos) ++steps;
  EXPECT_GT(steps, 40);
  EXPECT_TRUE(line.starts_with("{\"line\": 1, \"solved\": true")) << line;

  kill(pid, SIGTERM);
  EXPECT_TRUE(EndedBy(pid, SIGTERM));
  EXPECT_EQ(ReadLine(out[0]), "");
  close(in[1]);
  close(out[0]);
}

}  // namespace
}  // namespace gridwright
