// Work shared out to a fixed number of threads, its results handed back in
// the order the work was given, so that a run writes the same bytes whatever
// the number of threads.
//
// The caller's thread submits numbered tasks into a ring of `window` slots
// (at most that many tasks are in flight, so a long input never piles up in
// memory). Worker threads take the slots in order and fill in each result.
// Whichever thread completes the oldest pending slot delivers it, and every
// completed slot after it, to `deliver`, under the one lock: results leave
// in submission order, one at a time, however the work interleaves.
//
// The workers are started with SIGINT, SIGTERM and SIGHUP blocked, so that
// those signals reach the caller's thread, whose reads and waits they are
// meant to cut short (see StopSignals).
#pragma once

#include <signal.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace gridwright::cli {

// The threads this process may run on: the CPUs of its affinity mask, not
// the machine's count. At least 1.
int AvailableCpus();

// `requested` when it is positive, else AvailableCpus().
int JobsFor(int requested);

// Tasks in flight for each thread: enough that a slow puzzle at the head
// of the window leaves the other threads work to go on with.
inline constexpr std::size_t kWindowPerJob = 16;

template <class Task, class Result>
class OrderedJobs {
 public:
  // Runs on a worker thread; `worker` is 0..jobs-1, for state kept per thread.
  using Work = std::function<void(int worker, const Task& task, Result& result)>;
  // Runs under the lock, for each result in submission order. Returning
  // false ends the delivery: later results are dropped, tasks not yet
  // started are skipped, and Submit returns false from then on.
  using Deliver = std::function<bool(const Task& task, Result& result)>;

  OrderedJobs(int jobs, std::size_t window, Work work, Deliver deliver)
      : work_(std::move(work)), deliver_(std::move(deliver)), slots_(window) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);
    threads_.reserve(static_cast<std::size_t>(jobs));
    try {
      for (int worker = 0; worker < jobs; ++worker) {
        threads_.emplace_back([this, worker] { RunWorker(worker); });
      }
    } catch (const std::system_error&) {
      // Out of threads: the ones started do the work; with none, no run.
      if (threads_.empty()) {
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw;
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }

  ~OrderedJobs() { Finish(); }
  OrderedJobs(const OrderedJobs&) = delete;
  OrderedJobs& operator=(const OrderedJobs&) = delete;

  // Hands over the next task. When the window is full, first waits until
  // it is half empty, so that the submitting thread is woken once for many
  // tasks rather than for each. False, the task dropped, once the delivery
  // has ended.
  bool Submit(Task task) {
    std::unique_lock lock(mutex_);
    if (submitted_ - delivered_ == slots_.size()) {
      windowMoved_.wait(lock, [&] { return ended_ || HalfEmpty(); });
    }
    if (ended_) return false;
    Slot& slot = slots_[submitted_ % slots_.size()];
    slot.task = std::move(task);
    slot.done = false;
    ++submitted_;
    workReady_.notify_one();
    return true;
  }

  // Waits until every task submitted has been delivered or dropped. False
  // when the delivery has ended.
  bool Drain() {
    std::unique_lock lock(mutex_);
    windowMoved_.wait(lock, [&] { return delivered_ == submitted_; });
    return !ended_;
  }

  // Drains, then ends and joins the workers. Further calls do nothing.
  void Finish() {
    Drain();
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    workReady_.notify_all();
    for (std::thread& thread : threads_) {
      if (thread.joinable()) thread.join();
    }
  }

 private:
  struct Slot {
    Task task{};
    Result result{};
    bool done = false;
  };

  void RunWorker(int worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
      workReady_.wait(lock, [&] { return closing_ || started_ < submitted_; });
      if (started_ == submitted_) return;  // closing, nothing left
      const std::uint64_t number = started_++;
      Slot& slot = slots_[number % slots_.size()];
      if (!ended_) {
        lock.unlock();
        work_(worker, slot.task, slot.result);
        lock.lock();
      }
      slot.done = true;
      DeliverReady();
    }
  }

  bool HalfEmpty() const { return submitted_ - delivered_ <= slots_.size() / 2; }

  // Delivers the completed slots at the head of the window. Under the lock.
  void DeliverReady() {
    const std::uint64_t before = delivered_;
    while (delivered_ < started_) {
      Slot& slot = slots_[delivered_ % slots_.size()];
      if (!slot.done) break;
      if (!ended_ && !deliver_(slot.task, slot.result)) ended_ = true;
      ++delivered_;
    }
    // Only what a waiter waits for: room in the window, all delivered, or
    // the end of the delivery.
    if (delivered_ != before && (ended_ || HalfEmpty())) windowMoved_.notify_all();
  }

  Work work_;
  Deliver deliver_;
  std::mutex mutex_;
  std::condition_variable workReady_;    // a task was submitted, or closing
  std::condition_variable windowMoved_;  // the window moved on
  std::vector<Slot> slots_;
  // Task numbers from 0: delivered_ <= started_ <= submitted_, and
  // submitted_ - delivered_ <= the window.
  std::uint64_t submitted_ = 0;
  std::uint64_t started_ = 0;
  std::uint64_t delivered_ = 0;
  bool ended_ = false;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace gridwright::cli
