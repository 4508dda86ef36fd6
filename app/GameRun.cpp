#include "app/GameRun.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "app/WindowLoop.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// Desktop setting: 1 (the default) silences the game while its window is in
// the background.
constexpr std::string_view kMuteInBackgroundKey = "MuteInBackground";

std::atomic<bool> stopRequested{false};

// Runs frames of a fixed length as fast as they go (tests, soak runs).
void runFrames(engine::Engine& engine, long frames) {
    for (long i = 0; i < frames && !stopRequested && !engine.quitRequested(); ++i) {
        engine.tick(kFrameTime);
    }
}

// Runs in real time at the frame rate until stopped or out of frames.
void runRealTime(engine::Engine& engine, std::optional<long> frames) {
    using Clock = std::chrono::steady_clock;
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameTime));
    auto previous = Clock::now();
    auto nextFrame = previous;
    for (long i = 0; !stopRequested && !engine.quitRequested() && (!frames || i < *frames); ++i) {
        const auto now = Clock::now();
        engine.tick(std::chrono::duration<float>(now - previous).count());
        previous = now;
        nextFrame += frameLength;
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace

namespace app {

void requestStop() { stopRequested = true; }

int runGame(const Options& options, std::unique_ptr<engine::Host> host) {
    engine::Engine engine(engine::EngineOptions{.dataDirectory = options.dataDirectory});
    if (host) {
        engine.setHost(std::move(host));
    }
    scenes::registerScenes(engine.scenes());
    scenes::startGame(engine.scenes(), engine.world(), options.scene);

    if (options.headless && !options.screenshot) {
        options.frames ? runFrames(engine, *options.frames) : runRealTime(engine, std::nullopt);
        return 0;
    }
    if (auto window = app::WindowLoop::open(engine, options)) {
        window->renderer().setUiPainter(&engine.ui());
        if (!options.headless) {
            engine.audio().openDevice();
            window->onFocusChanged = [&engine](bool focused) {
                const bool muteInBackground = engine.store().getInt(kMuteInBackgroundKey, 1) != 0;
                engine.audio().mixer().setMuted(!focused && muteInBackground);
            };
        }
        return window->run(stopRequested) ? 0 : 1;
    }
    if (options.screenshot) {
        engine::Log::error("nothing can be drawn, so there is no screenshot");
        return 1;
    }
    engine::Log::warning("no window: running headless in real time");
    runRealTime(engine, options.frames);
    return 0;
}

}  // namespace app
