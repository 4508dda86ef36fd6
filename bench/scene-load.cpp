// The play scene "Game" from the load request to its first frame with the
// navigation mesh in use: the scene's build (the world, the interface, the
// character, the sandbox), the mesh built from its floors on a worker
// thread, and the frames until the mesh is installed. Each iteration starts
// a fresh engine (untimed) and times one load; the process's shared
// templates and meshes are made by the first load, which the counter
// "first_ms" gives on its own. The goal is at most 1 s.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Main.h"
#include "bench/PlayFight.h"
#include "engine/core/Log.h"

namespace {

constexpr int kLoads = 10;

void loadPlayScene(benchmark::State& state) {
    engine::Log::setQuiet(true);
    bench::PlayFight play;
    double first = -1.0;
    for (auto _ : state) {
        state.PauseTiming();
        play.makeEngine();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        const bool opened = play.open();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (!opened) {
            state.SkipWithError("the play scene did not open with its navigation mesh");
            break;
        }
        state.SetIterationTime(seconds);
        if (first < 0.0) {
            first = seconds;
        }
    }
    state.counters["first_ms"] = first * 1e3;
    engine::Log::setQuiet(false);
}

BENCHMARK(loadPlayScene)->Unit(benchmark::kMillisecond)->Iterations(kLoads)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {"--benchmark_repetitions=1"});
}
