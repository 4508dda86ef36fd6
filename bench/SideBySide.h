// Times the engine's way of doing some work against a plain way of doing the
// same, for benchmarks on manual time: each iteration runs the engine's way,
// then the plain way, and the engine's way is the iteration's time. It counts
// allocations with AllocationCounter.h, so include it in exactly one source
// file of an executable too.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/AllocationCounter.h"

namespace bench {

using SteadyClock = std::chrono::steady_clock;

inline double seconds(SteadyClock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

// Both ways' time and heap allocations, summed over the iterations.
struct SideBySide {
    double engineSeconds = 0.0;
    double plainSeconds = 0.0;
    uint64_t engineAllocations = 0;
    uint64_t plainAllocations = 0;
};

// Runs `engineWay` and `plainWay` once each iteration, then `untimed`. A way
// that skips the benchmark with an error ends the run.
template <class EngineWay, class PlainWay, class Untimed>
SideBySide runSideBySide(benchmark::State& state, EngineWay&& engineWay, PlainWay&& plainWay,
                         Untimed&& untimed) {
    SideBySide measured;
    for (auto _ : state) {
        const uint64_t beforeEngine = allocations();
        const auto start = SteadyClock::now();
        engineWay();
        const auto engineDone = SteadyClock::now();
        if (state.error_occurred()) {
            break;
        }
        const uint64_t beforePlain = allocations();
        plainWay();
        const auto plainDone = SteadyClock::now();
        measured.engineAllocations += beforePlain - beforeEngine;
        measured.plainAllocations += allocations() - beforePlain;
        measured.engineSeconds += seconds(engineDone - start);
        measured.plainSeconds += seconds(plainDone - engineDone);
        state.SetIterationTime(seconds(engineDone - start));
        untimed();
    }
    return measured;
}

template <class EngineWay, class PlainWay>
SideBySide runSideBySide(benchmark::State& state, EngineWay&& engineWay, PlainWay&& plainWay) {
    return runSideBySide(state, engineWay, plainWay, [] {});
}

// A counter that shows `total` as its mean an iteration.
inline benchmark::Counter meanPerIteration(double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

// Sets the counters `engineName` and `plainName` to each way's mean time an
// iteration, times `scale` (1e6 for microseconds), and "ratio" to the
// engine's time over the plain one.
inline void reportTimes(benchmark::State& state, const SideBySide& measured, const char* engineName,
                        const char* plainName, double scale) {
    state.counters[engineName] = meanPerIteration(measured.engineSeconds * scale);
    state.counters[plainName] = meanPerIteration(measured.plainSeconds * scale);
    state.counters["ratio"] = measured.engineSeconds / measured.plainSeconds;
}

}  // namespace bench
