// Per-case timings of a benchmark run summed up as user counters, so that
// the slowest case can be found again and replayed.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gridwright::bench {

// One timed case: how long it took and the number that replays it (a seed,
// or a line number of a puzzle file).
struct CaseTime {
  double milliseconds;
  std::uint64_t key;
};

// Sets mean_ms, median_ms, p90_ms and max_ms (thread CPU time), and `keyName` to the key of
// the slowest case; the label repeats that key exactly (counters are shown rounded, 1.382k)
// after `labelPrefix`. An empty `keyName` sets neither key nor label.
void ReportCaseTimes(benchmark::State& state, std::vector<CaseTime> times,
                     const std::string& keyName, const std::string& labelPrefix);

// CPU time of the calling thread in milliseconds. Per-case times use it
// rather than the wall clock, so that other work on a shared machine does
// not count against a case.
double ThreadCpuMilliseconds();

// An environment variable read as a whole number, or `fallback`.
std::int64_t EnvNumber(const char* name, std::int64_t fallback);

}  // namespace gridwright::bench
