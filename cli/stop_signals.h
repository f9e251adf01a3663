// Stopping a run cleanly on SIGINT, SIGTERM and SIGHUP.
//
// The handler only records the signal: it stores the signal number in a flag
// and writes one byte to a wake-up pipe. The commands check the flag between
// lines, and a read waiting for input polls the pipe as well, so a run stops
// with the line in hand finished or dropped. The caller then writes out the
// whole lines it holds and ends the process by the same signal, so the parent
// sees the usual status (128 + the signal number in a shell).
#pragma once

#include <signal.h>

#include <cstddef>

namespace gridwright::cli {

class StopSignals {
 public:
  static constexpr std::size_t kSignalCount = 3;  // SIGINT, SIGTERM, SIGHUP

  // Catches the three signals, except any the process was started with set
  // to be ignored (as under nohup), which stay ignored. One at a time per
  // process: the handler can reach no other state than file-scope state.
  StopSignals();
  // Puts the earlier dispositions back.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal caught, or 0 while none was.
  int caught() const;
  bool stopRequested() const { return caught() != 0; }

  // The read end of the wake-up pipe: readable once a signal was caught; -1
  // when no pipe could be made (the flag still works).
  int wakeFd() const { return wakeRead_; }

  // Ends the process by the caught signal with its default action. Returns
  // the shell's status for it, 128 + the signal, should the process survive.
  int EndByCaughtSignal();

 private:
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  struct sigaction previous_[kSignalCount] = {};
  bool installed_[kSignalCount] = {};
};

}  // namespace gridwright::cli
