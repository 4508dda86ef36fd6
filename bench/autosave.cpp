// Frames of the play scene "Game" drawn at 1280x720 through the offscreen
// driver while its sandbox is kept: the fight of PlayFight.h (1,000 units)
// saved by the play scene's own autosave every tenth frame, with the
// picture of that frame asked of a ScreenshotQueue that shrinks and writes
// it as a slot's thumbnail. The capture is the frame's; the file and the
// picture are written by workers. The goal: no frame over 33 ms, the
// keeping frames included. The counters give, in milliseconds, the 99th
// percentile and the slowest of all frames, the keeping frames' median and
// slowest, the other frames' alike, and the keeping's own share of its
// frame: the save (the capture and handing it over) and asking for the
// picture, each apart, and the slowest hand-over of a picture read back to
// its writer (the queue's poll, at the start of a frame).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/Main.h"
#include "bench/PlayFight.h"
#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenshotQueue.h"
#include "engine/render/Thumbnail.h"
#include "game/sandbox/SandboxAutosave.h"

namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kUnits = 1000;
constexpr int kKeepEvery = 10;
const engine::Vec3 kFightCentre{0.0f, 0.0f, 15.0f};

double millisecondsSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
}

void frameWhileKeeping(benchmark::State& state) {
    const auto window = engine::GlWindow::open(
        {.size = kScreen, .resizable = false, .vsync = false, .offscreen = true});
    const auto renderer = window ? engine::Renderer::create() : nullptr;
    if (!renderer) {
        state.SkipWithError("no offscreen GL context or renderer");
        return;
    }
    engine::Log::setQuiet(true);
    {
        bench::PlayFight play;
        engine::Engine& engine = play.makeEngine();
        engine.setScreenSize(engine::Vec2(kScreen));
        engine.addSystem(*renderer);
        const std::filesystem::path thumbnail =
            std::filesystem::temp_directory_path() /
            ("bench-thumbnail-" + std::to_string(getpid()) + ".png");
        {
            engine::ScreenshotQueue pictures(engine::ScreenshotQueue::kDefaultCapacity,
                                             &engine::Thumbnail::write);
            game::SandboxAutosave* autosave = nullptr;
            if (play.open()) {
                play.stageFight(kUnits, kFightCentre);
                autosave = game::SandboxAutosave::Instance.in(engine.world().services());
            }
            if (!autosave) {
                state.SkipWithError("the play scene did not open with its sandbox kept");
            } else {
                glFinish();
                std::vector<double> keeping;
                std::vector<double> others;
                // The keeping's own share of its frame: the save, and asking for the picture.
                std::vector<double> saving;
                std::vector<double> asking;
                // The queue's poll in every frame, where a picture read back is handed over.
                std::vector<double> polls;
                int frame = 0;
                for (auto _ : state) {
                    const bool keep = ++frame % kKeepEvery == 0;
                    const auto begin = std::chrono::steady_clock::now();
                    pictures.poll();
                    polls.push_back(millisecondsSince(begin));
                    if (keep) {
                        const auto saved = std::chrono::steady_clock::now();
                        autosave->Save();
                        saving.push_back(millisecondsSince(saved));
                    }
                    engine.tick(bench::PlayFight::kFrameTime);
                    if (keep) {
                        const auto drawn = std::chrono::steady_clock::now();
                        pictures.request(kScreen, {.path = thumbnail, .done = {}});
                        asking.push_back(millisecondsSince(drawn));
                    }
                    glFinish();
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin)
                            .count();
                    state.SetIterationTime(seconds);
                    (keep ? keeping : others).push_back(seconds * 1e3);
                    window->swap();
                }
                pictures.finish();
                state.counters["poll_max_ms"] = *std::max_element(polls.begin(), polls.end());
                std::vector<double> all = keeping;
                all.insert(all.end(), others.begin(), others.end());
                state.counters["all_p99_ms"] = bench::percentile(all, 0.99);
                state.counters["all_max_ms"] = *std::max_element(all.begin(), all.end());
                state.counters["keeping_median_ms"] = bench::percentile(keeping, 0.5);
                state.counters["keeping_max_ms"] =
                    *std::max_element(keeping.begin(), keeping.end());
                state.counters["others_median_ms"] = bench::percentile(others, 0.5);
                state.counters["others_max_ms"] = *std::max_element(others.begin(), others.end());
                state.counters["save_median_ms"] = bench::percentile(saving, 0.5);
                state.counters["save_max_ms"] = *std::max_element(saving.begin(), saving.end());
                state.counters["picture_median_ms"] = bench::percentile(asking, 0.5);
                state.counters["picture_max_ms"] = *std::max_element(asking.begin(), asking.end());
                state.counters["units"] = play.fighting();
            }
        }
        engine.removeSystem(*renderer);
        std::filesystem::remove(thumbnail);
    }
    engine::Log::setQuiet(false);
}

BENCHMARK(frameWhileKeeping)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {"--benchmark_repetitions=1"});
}
