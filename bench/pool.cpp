// A Get/Push pair of the object pool on a warm queue, against the activation
// it wraps: setActive(true)/setActive(false) on the same object. A warm pair
// must allocate nothing; the ratio is what the pool adds to the activation.
//
// Each iteration times a batch of pool pairs and then a batch of raw pairs on
// the same copy, followed by an untimed frame as play would have between
// them. The reported time is the pool batch's; the counters give both sides
// in nanoseconds per pair, their ratio, and heap allocations per pair.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "bench/Main.h"
#include "bench/SideBySide.h"
#include "engine/runtime/Engine.h"
#include "game/core/PoolMgr.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// Pairs per timed batch: enough that reading the clock costs next to nothing.
constexpr int64_t kPairsPerBatch = 100;
// Enough frames for a fixed step, after which only the update hook is listed.
constexpr int kWarmUpFrames = 3;

// A shot's every-frame hook: it puts each activated copy on the update list,
// as a moving shot would be.
class Flight : public engine::Component {
public:
    uint64_t frames = 0;

protected:
    void update() override { ++frames; }
};

// Runs `count` pool pairs; false when the pool handed out another object than
// `copy`, that is when the queue was not warm.
bool poolPairs(game::PoolMgr& pool, const engine::Template& shot, engine::GameObject& copy,
               int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        engine::GameObject& object = pool.Get(shot);
        if (&object != &copy) {
            return false;
        }
        pool.Push(object);
    }
    return true;
}

void rawPairs(engine::GameObject& copy, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        copy.setActive(true);
        copy.setActive(false);
    }
}

void getPushAgainstSetActive(benchmark::State& state) {
    const int64_t pairs = state.range(0);
    // The settings store is never opened, so no data folder of its own is needed.
    engine::Engine engine({.dataDirectory = std::filesystem::temp_directory_path()});
    const engine::Template shot("Shot",
                                [](engine::GameObject& root) { root.addComponent<Flight>(); });
    game::PoolMgr& pool = game::PoolMgr::Instance(engine.world());
    engine::GameObject& copy = pool.Get(shot);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        engine.tick(kFrameTime);
    }
    pool.Push(copy);
    // One untimed round grows the update list to what a round needs.
    if (!poolPairs(pool, shot, copy, pairs)) {
        state.SkipWithError("the queue was not warm: the pool made a new copy");
        return;
    }
    rawPairs(copy, pairs);
    engine.tick(kFrameTime);

    const bench::SideBySide measured = bench::runSideBySide(
        state,
        [&] {
            if (!poolPairs(pool, shot, copy, pairs)) {
                state.SkipWithError("the queue was not warm: the pool made a new copy");
            }
        },
        [&] { rawPairs(copy, pairs); },
        // Deactivation leaves a hole in the update list that only the end of a
        // frame closes; without frames the list would grow with every pair.
        [&] { engine.tick(kFrameTime); });
    if (state.error_occurred()) {
        return;
    }

    const auto perPair = static_cast<double>(pairs);
    bench::reportTimes(state, measured, "pool_ns", "raw_ns", 1e9 / perPair);
    state.counters["allocs"] =
        bench::meanPerIteration(static_cast<double>(measured.engineAllocations) / perPair);
    state.counters["raw_allocs"] =
        bench::meanPerIteration(static_cast<double>(measured.plainAllocations) / perPair);
}

BENCHMARK(getPushAgainstSetActive)
    ->ArgName("pairs")
    ->Arg(kPairsPerBatch)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"});
}
