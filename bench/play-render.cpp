// One frame of the play scene "Game" drawn at 1280x720 through the offscreen
// driver: a fight of 200 units of the scene's templates ahead of the
// character, all in the main camera's view, with 300 bullets in flight over
// them. Each iteration times one whole engine frame (the simulation and the
// drawing) finished with glFinish, so the drawing itself is counted. Run it
// on two cores (taskset -c 0,1); the goal is at most 16.7 ms. The counters
// give the median and the 99th percentile in milliseconds, the units whose
// position is on screen, the mesh draw calls and the heap allocations per
// frame (the GL driver's own included).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/FrameTimes.h"
#include "bench/Main.h"
#include "bench/PlayFight.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kUnits = 200;
constexpr int kBullets = 300;
constexpr int kTimedFrames = 300;
// Ahead of the character, where its camera looks, clear of the crates.
const engine::Vec3 kFightCentre{0.0f, 0.0f, 15.0f};

// Units whose position falls inside the main camera's picture.
int unitsInView(bench::PlayFight& play) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return 0;
    }
    const glm::mat4 viewProjection =
        camera->projectionMatrix(static_cast<float>(kScreen.x) / static_cast<float>(kScreen.y)) *
        camera->viewMatrix();
    int inView = 0;
    for (const auto& unit : play.sandbox().movableItems) {
        if (const game::SandboxItem* item = unit.get()) {
            const glm::vec4 clip = viewProjection * glm::vec4(item->transform().position(), 1.0f);
            const bool inside =
                clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
            inView += inside ? 1 : 0;
        }
    }
    return inView;
}

void playFrame(benchmark::State& state) {
    const auto window = engine::GlWindow::open(
        {.size = kScreen, .resizable = false, .vsync = false, .offscreen = true});
    if (!window) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const auto renderer = engine::Renderer::create();
    if (!renderer) {
        state.SkipWithError("the renderer did not start");
        return;
    }
    engine::Log::setQuiet(true);
    {
        bench::PlayFight play;
        engine::Engine& engine = play.makeEngine();
        engine.setScreenSize(engine::Vec2(kScreen));
        engine.addSystem(*renderer);
        if (play.open()) {
            play.launchBullets(kBullets, kFightCentre);
            play.stageFight(kUnits, kFightCentre);
            glFinish();
            std::vector<double> frameSeconds;
            frameSeconds.reserve(kTimedFrames);
            const uint64_t allocationsBefore = bench::allocations();
            for (auto _ : state) {
                const auto begin = std::chrono::steady_clock::now();
                engine.tick(bench::PlayFight::kFrameTime);
                glFinish();
                const auto end = std::chrono::steady_clock::now();
                const double seconds = std::chrono::duration<double>(end - begin).count();
                state.SetIterationTime(seconds);
                frameSeconds.push_back(seconds);
                window->swap();
            }
            bench::countFrameTimes(state, frameSeconds, bench::allocations() - allocationsBefore);
            state.counters["in_view"] = unitsInView(play);
            state.counters["draw_calls"] = renderer->meshDrawCalls();
            state.counters["bullets"] = play.bulletsInFlight();
            state.counters["attacking"] = play.unitsIn(game::ITEM_STATE::ATTACK);
            state.counters["moving"] = play.unitsIn(game::ITEM_STATE::MOVE);
        } else {
            state.SkipWithError("the play scene did not open with its navigation mesh");
        }
        engine.removeSystem(*renderer);
    }
    engine::Log::setQuiet(false);
}

BENCHMARK(playFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {});
}
