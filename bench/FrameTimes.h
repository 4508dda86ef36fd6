// The frame-time counters of the benchmarks that time whole engine frames.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bench {

// The sample below which `share` of the samples lie (0.5 the median).
inline double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

// The median and the 99th percentile of the frames in milliseconds, and the
// heap allocations per frame.
inline void countFrameTimes(benchmark::State& state, const std::vector<double>& frameSeconds,
                            uint64_t allocated) {
    state.counters["median_ms"] = percentile(frameSeconds, 0.5) * 1e3;
    state.counters["p99_ms"] = percentile(frameSeconds, 0.99) * 1e3;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frameSeconds.size());
}

}  // namespace bench
