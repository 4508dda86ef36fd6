#include "app/GameRun.h"

#include <algorithm>
#include <atomic>

#include "app/FramePacer.h"
#include "app/OutputChoice.h"
#include "app/SandboxOptions.h"
#include "app/WindowLoop.h"
#include "app/monkey/Monkey.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/ChangeLog.h"
#include "engine/store/KeyValueStore.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
std::atomic<bool> stopRequested{false};

// The build index of the scene to start in: the one asked for, the play
// scene for a sandbox to open, or the first.
int firstScene(const engine::SceneManager& scenes, const app::Options& options) {
    if (options.loadSandbox) {
        return scenes.buildIndexOf("Game");
    }
    return options.scene ? std::max(scenes.buildIndexOf(*options.scene), 0) : 0;
}

// The run's own exit status, made 1 when its --save-sandbox cannot be written.
int withSandboxSaved(engine::Engine& engine, const app::Options& options, int status) {
    if (options.saveSandbox && !app::saveSandboxFile(engine, *options.saveSandbox)) {
        return 1;
    }
    return status;
}

void reportUnknownScene(const engine::SceneManager& scenes, const std::string& asked) {
    std::string names;
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        names += (i > 0 ? ", " : "") + scenes.sceneName(i);
    }
    engine::Log::error("there is no scene \"" + asked + "\" (the scenes are " + names +
                       "); starting in the first scene");
}

// Runs frames of a fixed length as fast as they go (tests, soak runs).
void runFrames(engine::Engine& engine, long frames) {
    for (long i = 0; i < frames && !stopRequested && !engine.quitRequested(); ++i) {
        engine.tick(kFrameTime);
    }
}

// Runs frames of a fixed length with the monkey playing them; 1 when the
// run grew without bound or quit, which a monkey never asks for.
int runMonkey(engine::Engine& engine, const app::Options& options) {
    app::Monkey monkey(engine, *options.monkeySeed, options.monkeyFocus);
    long frame = 0;
    for (; frame < *options.frames && !stopRequested && !engine.quitRequested(); ++frame) {
        monkey.step();
        engine.tick(kFrameTime);
    }
    const bool grew = monkey.finish().grew;
    if (engine.quitRequested()) {
        engine::Log::error("monkey: the game quit at frame " + std::to_string(frame) + " of " +
                           std::to_string(*options.frames));
        return 1;
    }
    return grew ? 1 : 0;
}

// Runs in real time at the frame rate until stopped.
void runRealTime(engine::Engine& engine) {
    using Clock = app::FramePacer::Clock;
    app::FramePacer pacer(1.0 / kFrameTime);
    auto previous = Clock::now();
    while (!stopRequested && !engine.quitRequested()) {
        const auto now = Clock::now();
        engine.tick(std::chrono::duration<float>(now - previous).count());
        previous = now;
        pacer.wait();
    }
}

}  // namespace

namespace app {

void requestStop() {
    stopRequested = true;
}

int runGame(const Options& options, std::unique_ptr<engine::Host> host) {
    // A stop asked of an earlier run in this process (an Android activity
    // made again) is not one of this run's.
    stopRequested = false;
    engine::ChangeLog::setEnabled(options.logSettings);
    engine::Engine engine(engine::EngineOptions{.dataDirectory = options.dataDirectory});
    if (host) {
        engine.setHost(std::move(host));
    }
    scenes::registerScenes(engine.scenes());
    const int scene = firstScene(engine.scenes(), options);
    engine::Log::info("Space Sandbox " SANDBOX_VERSION "; data folder " +
                      engine.dataDirectory().string() + "; scene " +
                      engine.scenes().sceneName(scene));
    if (options.scene && *options.scene != engine.scenes().sceneName(scene)) {
        reportUnknownScene(engine.scenes(), *options.scene);
    }
    const std::optional<Output> output = chooseOutput(options);
    if (!output) {
        return 1;
    }
    if (options.loadSandbox && !openSandboxFile(engine, *options.loadSandbox)) {
        return 1;
    }
    scenes::startGame(engine.scenes(), engine.world(), scene);

    if (options.monkeySeed) {
        return withSandboxSaved(engine, options, runMonkey(engine, options));
    }
    if (*output == Output::Headless) {
        options.frames ? runFrames(engine, *options.frames) : runRealTime(engine);
        return withSandboxSaved(engine, options, 0);
    }
    auto window = WindowLoop::open(engine, options, *output == Output::Offscreen);
    if (!window) {
        engine::Log::error(options.screenshot ? "nothing can be drawn, so there is no screenshot"
                                              : "nothing can be drawn, so the game cannot run");
        return 1;
    }
    window->renderer().setUiPainter(&engine.ui());
    if (*output == Output::Window) {
        engine.audio().openDevice();
    }
    const int status = window->run(stopRequested) ? 0 : 1;
    return withSandboxSaved(engine, options, status);
}

}  // namespace app
