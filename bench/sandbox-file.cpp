// Saving and loading a sandbox of 1,000 units in the play scene "Game": the
// fight of PlayFight.h (500 allies against 500 enemies) captured and
// written to a file (aside, flushed, renamed over), and read back and put
// in place with every unit set up. Loading is timed into a fresh scene,
// where the units are made from their templates, and over the standing
// sandbox, whose units are erased and then taken again from the pool. The
// goal is each under 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/Main.h"
#include "bench/PlayFight.h"
#include "engine/core/Log.h"
#include "game/sandbox/SandboxFile.h"
#include "game/sandbox/SandboxKeeper.h"

namespace {

constexpr int kUnits = 1000;
// Metres from the spawn point's floor: the open plaza ahead.
const engine::Vec3 kCentre{0.0f, 0.0f, 30.0f};

std::filesystem::path sandboxFile() {
    return std::filesystem::temp_directory_path() /
           ("bench-sandbox-" + std::to_string(getpid()) + ".sandbox");
}

game::SandboxKeeper& keeperOf(bench::PlayFight& play) {
    return *game::SandboxKeeper::Instance.in(play.engine().world().services());
}

double secondsSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// A play scene holding the staged fight; false when it could not be had.
bool stage(bench::PlayFight& play, benchmark::State& state) {
    play.makeEngine();
    if (!play.open()) {
        state.SkipWithError("the play scene did not open with its navigation mesh");
        return false;
    }
    play.stageFight(kUnits, kCentre);
    return true;
}

void saveSandbox(benchmark::State& state) {
    engine::Log::setQuiet(true);
    bench::PlayFight play;
    if (!stage(play, state)) {
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        game::SandboxFile file;
        file.sandbox = keeperOf(play).Capture();
        if (!game::WriteSandboxFile(sandboxFile(), file).empty()) {
            state.SkipWithError("the sandbox could not be written");
            break;
        }
        state.SetIterationTime(secondsSince(begin));
        bytes = std::filesystem::file_size(sandboxFile());
        benchmark::DoNotOptimize(file);
    }
    state.counters["objects"] = static_cast<double>(keeperOf(play).Capture().objects.size());
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
    engine::Log::setQuiet(false);
}

// Reads the file and puts it in place; the seconds it took, or -1. Adds
// the seconds of reading alone to `reading`.
double load(bench::PlayFight& play, double& reading) {
    const auto begin = std::chrono::steady_clock::now();
    const game::SandboxReading read = game::ReadSandboxFile(sandboxFile());
    if (!read.file) {
        return -1.0;
    }
    reading += secondsSince(begin);
    keeperOf(play).Open(*read.file, "the benchmark");
    return secondsSince(begin);
}

void loadSandboxIntoAFreshScene(benchmark::State& state) {
    engine::Log::setQuiet(true);
    bench::PlayFight play;
    double reading = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        play.makeEngine();
        const bool opened = play.open();
        state.ResumeTiming();
        const double seconds = opened ? load(play, reading) : -1.0;
        if (seconds < 0.0 || play.fighting() != kUnits) {
            state.SkipWithError("the sandbox did not load with all its units");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["read_ms"] = reading * 1e3 / static_cast<double>(state.iterations());
    engine::Log::setQuiet(false);
}

void loadSandboxOverTheStandingOne(benchmark::State& state) {
    engine::Log::setQuiet(true);
    bench::PlayFight play;
    if (!stage(play, state)) {
        return;
    }
    double reading = 0.0;
    for (auto _ : state) {
        const double seconds = load(play, reading);
        if (seconds < 0.0 || play.fighting() != kUnits) {
            state.SkipWithError("the sandbox did not load with all its units");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["read_ms"] = reading * 1e3 / static_cast<double>(state.iterations());
    std::filesystem::remove(sandboxFile());
    engine::Log::setQuiet(false);
}

// Saving comes first: it writes the file the loads read.
BENCHMARK(saveSandbox)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(loadSandboxIntoAFreshScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK(loadSandboxOverTheStandingOne)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {"--benchmark_repetitions=1"});
}
