/*
 * Condenses per-case timings into mean, median, nearest-rank p90 and maximum counters, reads the
 * calling thread's CPU clock, and reads positive whole numbers from the environment.
 * ReportCaseTimes finds the slowest case in the original order so that its key can be named, then
 * sorts a plain copy of the times for the median and p90.
 */
#include "bench/bench_stats.h"

#include <time.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace gridwright::bench {

void ReportCaseTimes(benchmark::State& state, std::vector<CaseTime> times,
                     const std::string& keyName, const std::string& labelPrefix) {
  // With no cases no counter is set, which also keeps the mean from dividing by zero and the
  // median and p90 from indexing an empty vector.
  if (times.empty()) return;
  // max_element returns the first of equal maxima, so a tie names the earliest case.
  const auto slowest = std::max_element(
      times.begin(), times.end(),
      [](const CaseTime& a, const CaseTime& b) { return a.milliseconds < b.milliseconds; });
  state.counters["max_ms"] = slowest->milliseconds;
  if (!keyName.empty()) {
    state.counters[keyName] = static_cast<double>(slowest->key);
    state.SetLabel(labelPrefix + std::to_string(slowest->key));
  }

  std::vector<double> ms;
  ms.reserve(times.size());
  for (const CaseTime& t : times) ms.push_back(t.milliseconds);
  std::sort(ms.begin(), ms.end());
  const double sum = std::accumulate(ms.begin(), ms.end(), 0.0);
  state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
  const std::size_t n = ms.size();
  // With n = 4 the median is (ms[1] + ms[2]) / 2; with n = 5 it is ms[2].
  state.counters["median_ms"] = n % 2 == 1 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
  // Nearest rank: the smallest time at or above 90 % of the cases.
  const std::size_t rank = (9 * n + 9) / 10;  // ceil(0.9 n), 1-based
  // n = 10 gives rank (90 + 9) / 10 = 9, so ms[8]; n = 1 gives rank 1, so ms[0], the only time.
  state.counters["p90_ms"] = ms[std::max<std::size_t>(rank, 1) - 1];
}

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

std::int64_t EnvNumber(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  std::int64_t value = 0;
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  // Empty text, text with anything after the digits ("12x"), overflow, zero and negatives all give
  // the fallback.
  if (ec != std::errc() || ptr != end || value < 1) return fallback;
  return value;
}

}  // namespace gridwright::bench
