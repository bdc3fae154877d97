#pragma once
// Paired timing for the benchmarks: each iteration times the measured operation and its
// baseline back to back (the order swapped every iteration, so neither always runs on a warm
// cache), and the benchmark reports the median of the per-pair ratios beside both medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Runs `measured` and `baseline` once per iteration and sets the counters
//   ratio        median of measured / baseline over the pairs
//   measured_us  median time of the measured operation, microseconds
//   baseline_us  median time of the baseline, microseconds
// Answers the median measured time in microseconds.
template <class Measured, class Baseline>
double RunPaired(benchmark::State& state, Measured&& measured, Baseline&& baseline) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios, ms, bs;
  bool measuredFirst = true;
  for (auto _ : state) {
    double m = 0, b = 0;
    auto time = [](auto& fn) {
      const auto t0 = Clock::now();
      fn();
      return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    };
    if (measuredFirst) {
      m = time(measured);
      b = time(baseline);
    } else {
      b = time(baseline);
      m = time(measured);
    }
    measuredFirst = !measuredFirst;
    ms.push_back(m);
    bs.push_back(b);
    if (b > 0) ratios.push_back(m / b);
  }
  const double medianMeasured = Median(ms);
  state.counters["ratio"] = Median(ratios);
  state.counters["measured_us"] = medianMeasured;
  state.counters["baseline_us"] = Median(bs);
  return medianMeasured;
}

}  // namespace bench
