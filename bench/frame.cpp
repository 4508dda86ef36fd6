// One engine frame over 10,000 components that each have an every-frame
// update, against the least such a frame could cost: a plain loop calling the
// same components' update through a pointer. The frame should cost at most 3
// times the loop and allocate nothing.
//
// Each iteration times one frame and then one loop over the same components,
// so both sides see the same machine load and the same warm caches. The
// reported time is the frame's; the counters give the frame and the loop in
// microseconds, their ratio, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench/Main.h"
#include "bench/SideBySide.h"
#include "engine/runtime/Engine.h"

namespace bench {

// A component with nothing but an every-frame update, which counts its calls
// so that the call has an effect to keep. Outside the unnamed namespace and
// out of line, so that the plain loop makes a true virtual call: a compiler
// that sees every override calls it directly, or inlines it.
class Ticker : public engine::Component {
public:
    // Public so that the plain loop can call it as well.
    [[gnu::noinline]] void update() override { ++calls; }

    uint64_t calls = 0;
};

}  // namespace bench

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int64_t kComponentCount = 10'000;
// Enough frames for a fixed step, after which only the update hooks are listed.
constexpr int kWarmUpFrames = 3;

void frameAgainstLoop(benchmark::State& state) {
    const int64_t objects = state.range(0);
    const int64_t perObject = kComponentCount / objects;
    // The settings store is never opened, so no data folder of its own is needed.
    engine::Engine engine({.dataDirectory = std::filesystem::temp_directory_path()});
    std::vector<bench::Ticker*> tickers;
    tickers.reserve(kComponentCount);
    for (int64_t i = 0; i < objects; ++i) {
        engine::GameObject& object = engine.world().createObject("Ticking");
        for (int64_t j = 0; j < perObject; ++j) {
            tickers.push_back(&object.addComponent<bench::Ticker>());
        }
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        engine.tick(kFrameTime);
    }

    const bench::SideBySide measured = bench::runSideBySide(
        state, [&] { engine.tick(kFrameTime); },
        [&] {
            for (bench::Ticker* ticker : tickers) {
                ticker->update();
            }
        });

    // Every component must have had its hook called by each frame and each loop.
    const uint64_t expectedCalls = kWarmUpFrames + 2 * state.iterations();
    for (const bench::Ticker* ticker : tickers) {
        if (ticker->calls != expectedCalls) {
            state.SkipWithError("a frame did not call every update hook");
            return;
        }
    }
    bench::reportTimes(state, measured, "frame_us", "loop_us", 1e6);
    state.counters["allocs"] =
        bench::meanPerIteration(static_cast<double>(measured.engineAllocations));
}

BENCHMARK(frameAgainstLoop)
    ->ArgName("objects")
    ->Arg(kComponentCount / 10)
    ->Arg(kComponentCount)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"});
}
