// One frame of the play scene "Game" drawn at 1280x720 through the offscreen
// driver: a fight of 200 or 1,000 units of the scene's templates ahead of
// the character, all in the main camera's view, with 300 bullets in flight
// over them. The frames run as the game's window loop runs them: each
// engine frame shows the frame drawn before it (FramePresenter) once its own
// simulation is done, then draws its own, which the driver's raster threads
// work through while the next frame is simulated. Each iteration times one
// whole engine frame, the wait for the frame before it included; each size
// is run with the sun's shadows (shadows:1) and without (shadows:0). Run it on
// four cores (taskset -c 0-3); the goal is at most 16.7 ms with 1,000 units.
// The counters give the median and the 99th percentile in milliseconds and
// the medians of the frame's three stretches: the simulation up to the
// renderer's turn, the wait to show the frame before (its raster threads
// still at work) and the renderer's turn (walking the scene and handing the
// driver its draws, whose vertices the software rasteriser works through
// there and then); the processor time of the whole process a frame (all its
// threads: what the four cores share); the units whose position is on
// screen, the mesh draw calls, the copies left out as hidden behind nearer
// ones, and the heap allocations per frame (the GL driver's own included).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/FrameTimes.h"
#include "bench/Main.h"
#include "bench/PlayFight.h"
#include "engine/core/HeapReuse.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneAir.h"
#include "engine/scene/EngineSystem.h"

namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kBullets = 300;
constexpr int kTimedFrames = 300;
// Ahead of the character, where its camera looks, clear of the crates.
const engine::Vec3 kFightCentre{0.0f, 0.0f, 15.0f};

// Added before and after the renderer, its render hook marks when the
// renderer's turn begins or ends.
class Moment : public engine::EngineSystem {
public:
    void render() override { at = std::chrono::steady_clock::now(); }
    std::chrono::steady_clock::time_point at;
};

double milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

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
        Moment showStarts;
        engine::FramePresenter presenter([&window] { window->swap(); });
        Moment rendererStarts;
        Moment rendererEnds;
        engine.addSystem(showStarts);
        engine.addSystem(presenter);
        engine.addSystem(rendererStarts);
        engine.addSystem(*renderer);
        engine.addSystem(rendererEnds);
        if (play.open()) {
            play.launchBullets(kBullets, kFightCentre);
            play.stageFight(static_cast<int>(state.range(0)), kFightCentre);
            for (engine::SceneAir* air : engine::RenderScene::get().airs) {
                air->settings.shadows = state.range(1) != 0;
            }
            std::vector<double> frameSeconds;
            std::vector<double> simulating;
            std::vector<double> showing;
            std::vector<double> submitting;
            for (auto* samples : {&frameSeconds, &simulating, &showing, &submitting}) {
                samples->reserve(kTimedFrames);
            }
            const uint64_t allocationsBefore = bench::allocations();
            const std::clock_t processorBefore = std::clock();
            for (auto _ : state) {
                const auto begin = std::chrono::steady_clock::now();
                engine.tick(bench::PlayFight::kFrameTime);
                const auto end = std::chrono::steady_clock::now();
                const double seconds = std::chrono::duration<double>(end - begin).count();
                state.SetIterationTime(seconds);
                frameSeconds.push_back(seconds);
                simulating.push_back(milliseconds(showStarts.at - begin));
                showing.push_back(milliseconds(rendererStarts.at - showStarts.at));
                submitting.push_back(milliseconds(rendererEnds.at - rendererStarts.at));
            }
            presenter.showPending();
            const double processorMs = 1e3 * static_cast<double>(std::clock() - processorBefore) /
                                       CLOCKS_PER_SEC / static_cast<double>(frameSeconds.size());
            bench::countFrameTimes(state, frameSeconds, bench::allocations() - allocationsBefore);
            state.counters["simulate_ms"] = bench::percentile(simulating, 0.5);
            state.counters["show_wait_ms"] = bench::percentile(showing, 0.5);
            state.counters["submit_ms"] = bench::percentile(submitting, 0.5);
            state.counters["process_cpu_ms"] = processorMs;
            state.counters["in_view"] = unitsInView(play);
            state.counters["draw_calls"] = renderer->meshDrawCalls();
            state.counters["shadow_casters"] = renderer->shadowCasters();
            state.counters["hidden_copies"] = renderer->hiddenMeshCopies();
            state.counters["bullets"] = play.bulletsInFlight();
            state.counters["attacking"] = play.unitsIn(game::ITEM_STATE::ATTACK);
            state.counters["moving"] = play.unitsIn(game::ITEM_STATE::MOVE);
        } else {
            state.SkipWithError("the play scene did not open with its navigation mesh");
        }
        engine.removeSystem(rendererEnds);
        engine.removeSystem(*renderer);
        engine.removeSystem(rendererStarts);
        engine.removeSystem(presenter);
        engine.removeSystem(showStarts);
    }
    engine::Log::setQuiet(false);
}

BENCHMARK(playFrame)
    ->ArgNames({"units", "shadows"})
    ->ArgsProduct({{200, 1000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedFrames)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    // As the game's window loop has it.
    engine::keepFreedHeapForReuse();
    return bench::runBenchmarks(argc, argv, {});
}
