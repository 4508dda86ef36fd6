#include "app/WindowLoop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>

#include "engine/core/HeapReuse.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace app {
namespace {

// The step of an offscreen frame: 600 frames make 10 seconds of game time, however long they take
// to draw.
constexpr float kFrameTime = 1.0f / 60.0f;
// When the display does not say its own.
constexpr int kDefaultRefreshRate = 60;
// Desktop setting: 1 (the default) silences the game while its window is in
// the background.
constexpr std::string_view kMuteInBackgroundKey = "MuteInBackground";

}  // namespace

std::unique_ptr<WindowLoop> WindowLoop::open(engine::Engine& engine, const Options& options,
                                             bool offscreen) {
    auto window = engine::GlWindow::open({.api = options.gl,
                                          .size = options.windowSize,
                                          .fullscreen = options.fullscreen && !offscreen,
                                          .vsync = !offscreen,
                                          .offscreen = offscreen});
    if (!window) {
        return nullptr;
    }
    engine::Log::info("drawing with " + window->versionText());
    auto renderer = engine::Renderer::create();
    if (!renderer) {
        return nullptr;
    }
    engine::keepFreedHeapForReuse();
    if (!offscreen && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::warning(std::string("no game pads: ") + SDL_GetError());
    }
    return std::unique_ptr<WindowLoop>(
        new WindowLoop(engine, options, std::move(window), std::move(renderer)));
}

WindowLoop::WindowLoop(engine::Engine& engine, const Options& options,
                       std::unique_ptr<engine::GlWindow> window,
                       std::unique_ptr<engine::Renderer> renderer)
    : engine_(engine),
      options_(options),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      presenter_([this] { window_->swap(); }),
      input_(engine.input()) {
    if (!window_->offscreen() && !window_->vsync()) {
        const int refreshRate = window_->refreshRate();
        const int rate = refreshRate > 0 ? refreshRate : kDefaultRefreshRate;
        engine::Log::info("vsync is not available: frames are paced to " + std::to_string(rate) +
                          " Hz");
        pacer_.emplace(rate);
    }
    // Headless, only the last frame is drawn (for its screenshot), and each
    // frame is shown as it ends.
    if (!options_.headless) {
        engine_.addSystem(presenter_);
        engine_.addSystem(*renderer_);
    }
    engine_.framePictures().setServed(!options_.headless);
}

WindowLoop::~WindowLoop() {
    engine_.framePictures().setServed(false);
    engine_.removeSystem(*renderer_);
    engine_.removeSystem(presenter_);
}

bool WindowLoop::run(const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    // Offscreen there is nobody to watch: frames run as fast as they go,
    // each counting the same game time, like a headless run.
    const bool fixedFrames = window_->offscreen();
    auto previous = Clock::now();
    bool written = true;
    for (long frame = 0; !engine_.quitRequested() && (!options_.frames || frame < *options_.frames);
         ++frame) {
        // A stop (a signal) ends the run as a quit does: after one more
        // frame, in which the scene sees it and keeps what it must.
        if (stop) {
            engine_.requestQuit();
        }
        pollEvents();
        const bool last = options_.frames && frame + 1 == *options_.frames;
        if (last && options_.headless) {
            engine_.addSystem(*renderer_);
        }
        // The frames read back since the last one go to be written.
        screenshots_.poll();
        thumbnails_.poll();
        engine_.setScreenSize(engine::Vec2(window_->drawableSize()));
        const auto now = Clock::now();
        engine_.tick(fixedFrames ? kFrameTime
                                 : std::chrono::duration<float>(now - previous).count());
        previous = now;
        for (; screenshotsRequested_ > 0; --screenshotsRequested_) {
            const std::filesystem::path path = nextScreenshotPath();
            screenshotsInHand_.insert(path);
            screenshots_.request(
                window_->drawableSize(),
                {.path = path, .done = [this, path](bool) { screenshotsInHand_.erase(path); }});
        }
        for (engine::FramePictures::Request& asked : engine_.framePictures().take()) {
            thumbnails_.request(window_->drawableSize(),
                                {.path = std::move(asked.path), .done = std::move(asked.done)});
        }
        if (last && options_.screenshot) {
            screenshots_.request(
                window_->drawableSize(),
                {.path = *options_.screenshot, .done = [&written](bool ok) { written = ok; }});
        }
        // A drawn frame is shown in the next one's tick, once that is
        // simulated.
        if (options_.headless) {
            window_->swap();
        }
        if (!fixedFrames) {
            pace();
        }
    }
    presenter_.showPending();
    screenshots_.finish();
    thumbnails_.finish();
    return written;
}

void WindowLoop::pace() {
    if (pacer_) {
        pacer_->wait();
    }
    if (!focused_) {
        // Nobody looks at an unfocused window: no need to spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void WindowLoop::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The run ends after one more frame, in which the scene
                // sees the quit and keeps what it must (the sandbox).
                engine_.requestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    setFocus(true);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    setFocus(false);
                }
                break;
            case SDL_KEYDOWN:
                if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11) {
                    window_->toggleFullscreen();
                } else if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F12) {
                    // Taken after the frame is drawn, before it is shown.
                    ++screenshotsRequested_;
                }
                break;
            default:
                break;
        }
        window_->handle(event);
        input_.handle(event, window_->windowSize(), window_->drawableSize());
    }
}

void WindowLoop::setFocus(bool focused) {
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    engine::Log::info(focused ? "window has the focus" : "window lost the focus");
    engine_.runState().setFocused(focused);
    if (!focused) {
        input_.releaseAll();
    }
    const bool muteInBackground = engine_.store().getInt(kMuteInBackgroundKey, 1) != 0;
    engine_.audio().mixer().setMuted(!focused && muteInBackground);
}

std::filesystem::path WindowLoop::nextScreenshotPath() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path folder = engine_.dataDirectory() / "screenshots";
    // Two in one second get a number, rather than one overwriting the other.
    std::filesystem::path path = folder / ("screenshot-" + std::string(stamp) + ".png");
    for (int n = 2; std::filesystem::exists(path) || screenshotsInHand_.contains(path); ++n) {
        path = folder / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    }
    return path;
}

}  // namespace app
