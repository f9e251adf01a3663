/*
 * Runs the built tool as a child process and collects its exit status and output for the tests,
 * plus small helpers that read files and split lines and tab-separated fields. RunCli writes the
 * input to a temporary file, opens temporary files for the output streams, and hands the three
 * descriptors to StartCli. StartCli places them on the child's standard input, output and error.
 * RunCli then waits for the child and reads the files back. With Streams::kMerged, standard error
 * shares standard output's file, so the two streams keep the order in which the tool wrote them.
 * Any failure is reported through ADD_FAILURE and ends the call early, without the output.
 */
#include "tests/cli/cli_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

// The process environment, passed unchanged to the child by posix_spawn.
extern char** environ;

namespace gridwright::cli_test {

// mkstemp replaces the trailing XXXXXX of path_ in place and creates the file. The descriptor is
// closed at once, so only the path is kept; RunCli reopens it later.
TempFile::TempFile() {
  const char* dir = std::getenv("TMPDIR");
  path_ = std::string(dir != nullptr ? dir : "/tmp") + "/gridwright-cli-test-XXXXXX";
  const int fd = mkstemp(path_.data());
  if (fd < 0) {
    ADD_FAILURE() << "cannot create a temporary file";
    return;
  }
  close(fd);
}

// Unlinks by path. If mkstemp failed, path_ still ends in XXXXXX and nothing is removed.
TempFile::~TempFile() { unlink(path_.c_str()); }

// posix_spawn wants non-const char pointers, so the arguments are copied into strings the call may
// point into. argv[0] is the program path and the list ends with a null pointer.
pid_t StartCli(const std::vector<std::string>& args, int in, int out, int err) {
  std::string program = GRIDWRIGHT_CLI_PATH;
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  argv.push_back(program.data());
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the new descriptor. The copies on 0, 1 and 2 therefore survive
  // the exec, while the O_CLOEXEC originals do not.
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Every signal goes back to its default action and none stays blocked in the child, so an
  // ignored or blocked signal inherited from the test runner cannot change how the tool behaves.
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns an error number rather than -1 with errno, so any nonzero value is a
  // failure.
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return -1;
  }
  return pid;
}

CliRun RunCli(const std::vector<std::string>& args, std::string_view input, Streams streams) {
  // The err file is created even when the streams are merged. It then stays empty, and run.err
  // reads back as "".
  TempFile in, out, err;
  {
    // The inner scope closes the stream, so the input is flushed to disk before the child opens
    // the file.
    std::ofstream stream(in.path(), std::ios::binary);
    stream.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  const int inFd = open(in.path().c_str(), O_RDONLY | O_CLOEXEC);
  const int outFd = open(out.path().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  // The duplicate shares outFd's open file description and therefore its file offset. Writes to
  // both streams land one after another in a single file, in the order they were made.
  const int errFd = streams == Streams::kMerged
                        ? fcntl(outFd, F_DUPFD_CLOEXEC, 0)
                        : open(err.path().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  CliRun run;
  // The tool starts only when all three descriptors opened; otherwise pid stays -1 and the failure
  // below is reported.
  const pid_t pid = inFd >= 0 && outFd >= 0 && errFd >= 0 ? StartCli(args, inFd, outFd, errFd) : -1;
  // The parent's copies are closed once the child has its own. Each descriptor that failed to open
  // (negative) is skipped.
  for (const int fd : {inFd, outFd, errFd}) {
    if (fd >= 0) close(fd);
  }
  if (pid < 0) {
    ADD_FAILURE() << "cannot run the tool";
    return run;
  }
  int wstatus = 0;
  if (waitpid(pid, &wstatus, 0) != pid) {
    ADD_FAILURE() << "waitpid failed";
    return run;
  }
  // The status is set only on a normal exit. A child ended by a signal leaves run.status as CliRun
  // starts it.
  if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  run.out = ReadFile(out.path());
  run.err = ReadFile(err.path());
  return run;
}

std::string TestDataPath(std::string_view name) {
  return std::string(GRIDWRIGHT_CLI_TEST_DATA) + "/" + std::string(name);
}

// Binary mode keeps CR bytes and the byte order mark as written, which the line-end tests depend
// on.
std::string ReadFile(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Splits on '\n' only and keeps any CR. A final line end adds no empty element, but an empty line
// in the middle does: "a\n\nb\n" gives "a", "", "b". Empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Always yields at least one field: "" gives one empty field, and "a\t\tb" gives "a", "", "b".
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> fields;
  for (;;) {
    const auto tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

}  // namespace gridwright::cli_test
