// The spread of repeated runs: the fastest and the slowest beside the median.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>

namespace tarven::bench {

inline benchmark::internal::Benchmark* WithMinMax(benchmark::internal::Benchmark* b) {
    return b
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) {
            return *std::max_element(v.begin(), v.end());
        });
}

// For BENCHMARK(...)->Apply.
inline void ApplyMinMax(benchmark::internal::Benchmark* b) {
    WithMinMax(b);
}

} // namespace tarven::bench
