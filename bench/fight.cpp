// The real play scene "Game" with a fight on the plaza round its spawn
// point: 100, 500 or 1,000 units of the scene's own templates (half allies,
// half enemies) placed through its sandbox manager and fighting, nobody
// dying, and 300 bullets of the main gun in flight. Each iteration times one
// engine frame, headless: fixed steps with their physics, the frame hooks,
// the crowd that walks the units and their animators; nothing is drawn.
//
// Goals: 1,000 units at most 8 ms a frame (median, one core), at most 2.2
// times 500; the 99th percentile at most 1.5 times the median; no heap
// allocation in a warm frame. The counters give the median and the 99th
// percentile in milliseconds, the allocations (new and malloc) per frame,
// the units and bullets the frames held, and the pairs of units overlapping
// by more than a tenth of their radius at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/FrameTimes.h"
#include "bench/Main.h"
#include "bench/PlayFight.h"
#include "engine/core/Log.h"

namespace {

constexpr int kBullets = 300;
constexpr int kTimedFrames = 300;
// On the plaza behind the spawn point, clear of its crates and pillars.
const engine::Vec3 kFightCentre{0.0f, 0.0f, -14.0f};

void fight(benchmark::State& state) {
    engine::Log::setQuiet(true);
    {
        bench::PlayFight play;
        engine::Engine& engine = play.makeEngine();
        if (!play.open()) {
            state.SkipWithError("the play scene did not open with its navigation mesh");
            return;
        }
        play.launchBullets(kBullets, kFightCentre);
        play.stageFight(static_cast<int>(state.range(0)), kFightCentre);

        std::vector<double> frameSeconds;
        frameSeconds.reserve(kTimedFrames);
        const uint64_t allocationsBefore = bench::allocations();
        for (auto _ : state) {
            const auto begin = std::chrono::steady_clock::now();
            engine.tick(bench::PlayFight::kFrameTime);
            const auto end = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(end - begin).count();
            state.SetIterationTime(seconds);
            frameSeconds.push_back(seconds);
        }
        bench::countFrameTimes(state, frameSeconds, bench::allocations() - allocationsBefore);
        state.counters["fighting"] = play.fighting();
        state.counters["bullets"] = play.bulletsInFlight();
        state.counters["attacking"] = play.unitsIn(game::ITEM_STATE::ATTACK);
        state.counters["moving"] = play.unitsIn(game::ITEM_STATE::MOVE);
        state.counters["overlapping"] = play.overlappingPairs();
    }
    engine::Log::setQuiet(false);
}

BENCHMARK(fight)
    ->ArgName("units")
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedFrames)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {});
}
