#include "cli/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace gridwright::cli {
namespace {

constexpr int kStopSignals[StopSignals::kSignalCount] = {SIGINT, SIGTERM, SIGHUP};

// What the handler may touch: lock-free atomics only (safe in a handler,
// and read by every thread of a run with --jobs), set before the handler is
// installed. caughtSignal is 0 until a stop signal arrives.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> caughtSignal = 0;
std::atomic<int> wakeWriteFd = -1;

// Async-signal-safe: one store, one write(2); errno is kept for the code
// the signal interrupted.
extern "C" void OnStopSignal(int signal) {
  const int savedErrno = errno;
  caughtSignal = signal;
  if (const int fd = wakeWriteFd; fd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(fd, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
  }
  caughtSignal = 0;
  wakeWriteFd = wakeWrite_;

  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
  // Interrupted reads and writes of the standard streams carry on; waits
  // for input end through the wake-up pipe instead.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    struct sigaction current {};
    if (sigaction(kStopSignals[i], nullptr, &current) != 0) continue;
    if (current.sa_handler == SIG_IGN) continue;
    installed_[i] = sigaction(kStopSignals[i], &action, &previous_[i]) == 0;
  }
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (installed_[i]) sigaction(kStopSignals[i], &previous_[i], nullptr);
  }
  wakeWriteFd = -1;
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
}

int StopSignals::caught() const { return caughtSignal; }

int StopSignals::EndByCaughtSignal() {
  const int signal = caughtSignal;
  if (signal == 0) return 0;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal);
  return 128 + signal;
}

}  // namespace gridwright::cli
