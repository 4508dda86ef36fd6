// A seeded monkey's session of the real game, headless, from the launch on:
// the advisory, the menu, the loader and the play scene, with whatever the
// monkey's touches open there (popups, the picker, placed units, fights,
// reloads). 10,800 frames of 1/60 s, paced to 60 a second, so three minutes
// of game time take three minutes; each is timed on its own around the
// engine's tick, and the monkey's own work before each tick is not timed or
// counted.
//
// Goals, over the frames after the first ten seconds (the launch and the
// advisory): the 99th percentile at most 1.5 times the median, no frame over
// 33 ms, no heap allocation in a warm frame. The counters give the median,
// the 99th percentile and the longest frame in milliseconds, the heap
// allocations per frame of the main thread (the frame's own work), also
// without the scene changes' builds, and the frames that allocate at all,
// and apart from them the allocations of the background work (a scene's
// preparation, the navigation mesh's worker) during frames. Listed on
// stderr by phase, to show where a spike comes from: the allocations, each
// scene's frames, the worst frames, the frames that show a new scene and
// the allocating ones.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "app/monkey/Monkey.h"
#include "bench/AllocationCounter.h"
#include "bench/FramePhases.h"
#include "bench/FrameTimes.h"
#include "bench/Main.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 10'800;
constexpr int kWarmUpFrames = 600;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr double kLongestFrame = 0.033;
constexpr size_t kWorstShown = 10;

struct FrameRecord {
    int frame = 0;
    int scene = -1;
    double seconds = 0.0;
    // The main thread's, by phase.
    bench::FramePhases::Frame phases;
    // Those of the other threads during the frame.
    uint64_t backgroundAllocations = 0;

    uint64_t allocations() const {
        return std::accumulate(phases.allocations.begin(), phases.allocations.end(), uint64_t{0});
    }
};

// The frames of one session, played by the monkey with `seed`.
std::vector<FrameRecord> playSession(uint64_t seed, const fs::path& data, int64_t& actions,
                                     std::vector<std::string>& sceneNames) {
    std::vector<FrameRecord> frames;
    frames.reserve(kFrames);
    engine::Engine engine(engine::EngineOptions{.dataDirectory = data});
    scenes::registerScenes(engine.scenes());
    for (int i = 0; i < engine.scenes().sceneCount(); ++i) {
        sceneNames.push_back(engine.scenes().sceneName(i));
    }
    scenes::startGame(engine.scenes(), engine.world());
    app::Monkey monkey(engine, seed);
    bench::FramePhases phases(&bench::threadAllocations);
    engine.addSystem(phases);
    // Paced to the frame rate, as the display paces the game: the work of
    // the worker threads (a scene's background load, the navigation mesh)
    // then takes as many frames as it would in play.
    const auto frameLength = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameTime));
    auto nextFrame = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames && !engine.quitRequested(); ++frame) {
        nextFrame = std::max(nextFrame + frameLength, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
        monkey.step();
        const uint64_t allBefore = bench::allocations();
        const auto begin = std::chrono::steady_clock::now();
        phases.frameBegins();
        engine.tick(kFrameTime);
        phases.frameEnds();
        const auto end = std::chrono::steady_clock::now();
        FrameRecord record{frame, engine.scenes().activeSceneIndex(),
                           std::chrono::duration<double>(end - begin).count(), phases.frame()};
        record.backgroundAllocations = bench::allocations() - allBefore - record.allocations();
        frames.push_back(record);
    }
    engine.removeSystem(phases);
    actions = monkey.actions();
    return frames;
}

std::string describe(const FrameRecord& record, const std::vector<std::string>& sceneNames) {
    const std::string scene =
        record.scene >= 0 && record.scene < static_cast<int>(sceneNames.size())
            ? sceneNames[static_cast<size_t>(record.scene)]
            : "none";
    char line[256];
    std::snprintf(line, sizeof line, "frame %5d  %-8s %7.2f ms, %4llu allocations:", record.frame,
                  scene.c_str(), record.seconds * 1e3,
                  static_cast<unsigned long long>(record.allocations()));
    std::string text = line;
    for (size_t phase = 0; phase < bench::FramePhases::kPhaseCount; ++phase) {
        std::snprintf(line, sizeof line, "  %s %.2f ms/%llu", bench::FramePhases::kNames[phase],
                      record.phases.seconds[phase] * 1e3,
                      static_cast<unsigned long long>(record.phases.allocations[phase]));
        text += line;
    }
    return text;
}

// The warm frames' allocations by phase, then each scene's share of the
// frames with their median, 99th percentile and longest frame.
void listScenes(const std::vector<FrameRecord>& warm, const std::vector<std::string>& sceneNames) {
    std::map<int, std::vector<double>> seconds;
    std::map<int, int> allocating;
    for (const FrameRecord& record : warm) {
        seconds[record.scene].push_back(record.seconds);
        allocating[record.scene] += record.allocations() > 0 ? 1 : 0;
    }
    std::array<uint64_t, bench::FramePhases::kPhaseCount> byPhase{};
    for (const FrameRecord& record : warm) {
        for (size_t phase = 0; phase < byPhase.size(); ++phase) {
            byPhase[phase] += record.phases.allocations[phase];
        }
    }
    std::fprintf(stderr, "allocations by phase:");
    for (size_t phase = 0; phase < byPhase.size(); ++phase) {
        std::fprintf(stderr, "  %s %llu", bench::FramePhases::kNames[phase],
                     static_cast<unsigned long long>(byPhase[phase]));
    }
    std::fprintf(stderr, "\nscenes:\n");
    for (const auto& [scene, times] : seconds) {
        const std::string name = scene >= 0 && scene < static_cast<int>(sceneNames.size())
                                     ? sceneNames[static_cast<size_t>(scene)]
                                     : "none";
        std::fprintf(
            stderr, "  %-8s %5zu frames: median %.3f ms, p99 %.3f ms, max %.2f ms, %d allocating\n",
            name.c_str(), times.size(), bench::percentile(times, 0.5) * 1e3,
            bench::percentile(times, 0.99) * 1e3,
            *std::max_element(times.begin(), times.end()) * 1e3, allocating[scene]);
    }
}

// The slowest warm frames, the frames that show a new scene, then the
// allocating ones (the first few of each scene), with their phases.
void listSpikes(const std::vector<FrameRecord>& warm, const std::vector<std::string>& sceneNames) {
    std::vector<FrameRecord> slowest = warm;
    std::sort(slowest.begin(), slowest.end(),
              [](const FrameRecord& a, const FrameRecord& b) { return a.seconds > b.seconds; });
    slowest.resize(std::min(slowest.size(), kWorstShown));
    std::fprintf(stderr, "slowest frames:\n");
    for (const FrameRecord& record : slowest) {
        std::fprintf(stderr, "  %s\n", describe(record, sceneNames).c_str());
    }
    std::fprintf(stderr, "frames that show a new scene:\n");
    for (size_t i = 1; i < warm.size(); ++i) {
        if (warm[i].scene != warm[i - 1].scene) {
            std::fprintf(stderr, "  %s\n", describe(warm[i], sceneNames).c_str());
        }
    }
    std::map<int, size_t> shownInScene;
    std::fprintf(stderr, "allocating frames (the first %zu of each scene):\n", kWorstShown);
    for (const FrameRecord& record : warm) {
        if (record.allocations() > 0 && shownInScene[record.scene]++ < kWorstShown) {
            std::fprintf(stderr, "  %s\n", describe(record, sceneNames).c_str());
        }
    }
}

void playSessionBenchmark(benchmark::State& state) {
    engine::Log::setQuiet(true);
    const fs::path data =
        fs::temp_directory_path() / ("bench-play-session-" + std::to_string(getpid()));
    std::vector<FrameRecord> frames;
    int64_t actions = 0;
    std::vector<std::string> sceneNames;
    for (auto _ : state) {
        fs::remove_all(data);
        sceneNames.clear();
        frames = playSession(static_cast<uint64_t>(state.range(0)), data, actions, sceneNames);
        double total = 0.0;
        for (const FrameRecord& record : frames) {
            total += record.seconds;
        }
        state.SetIterationTime(total);
    }
    fs::remove_all(data);
    engine::Log::setQuiet(false);
    if (frames.size() <= static_cast<size_t>(kWarmUpFrames)) {
        state.SkipWithError("the session ended during its warm-up");
        return;
    }
    const std::vector<FrameRecord> warm(frames.begin() + kWarmUpFrames, frames.end());
    std::vector<double> seconds;
    uint64_t allocated = 0;
    uint64_t background = 0;
    uint64_t inSceneChanges = 0;
    int allocating = 0;
    int over = 0;
    for (const FrameRecord& record : warm) {
        seconds.push_back(record.seconds);
        allocated += record.allocations();
        background += record.backgroundAllocations;
        inSceneChanges += record.phases.allocations[bench::FramePhases::SceneChange];
        allocating += record.allocations() > 0 ? 1 : 0;
        over += record.seconds > kLongestFrame ? 1 : 0;
    }
    bench::countFrameTimes(state, seconds, allocated);
    state.counters["max_ms"] = *std::max_element(seconds.begin(), seconds.end()) * 1e3;
    state.counters["p99_per_median"] =
        bench::percentile(seconds, 0.99) / bench::percentile(seconds, 0.5);
    // A scene load is no warm frame: what the rest of the frames allocate.
    state.counters["allocs_per_frame_outside_loads"] =
        static_cast<double>(allocated - inSceneChanges) / static_cast<double>(warm.size());
    state.counters["background_allocs_per_frame"] =
        static_cast<double>(background) / static_cast<double>(warm.size());
    state.counters["frames_over_33ms"] = over;
    state.counters["allocating_frames"] = allocating;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["monkey_actions"] = static_cast<double>(actions);
    listScenes(warm, sceneNames);
    listSpikes(warm, sceneNames);
}

BENCHMARK(playSessionBenchmark)
    ->Name("playSession")
    ->ArgName("seed")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {"--benchmark_repetitions=1"});
}
