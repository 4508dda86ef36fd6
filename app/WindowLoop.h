#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "engine/input/SdlInput.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenshotQueue.h"
#include "engine/render/Thumbnail.h"
#include "engine/runtime/Engine.h"

namespace app {

// The game in a window (or drawn offscreen for a screenshot): SDL events
// into the engine's input, one engine frame, the picture on screen. A frame
// is shown in the next one's tick, after its simulation, so that the driver
// draws it meanwhile (FramePresenter).
//   F11  full screen on and off
//   F12  a screenshot into <data folder>/screenshots/
class WindowLoop {
public:
    // A real window, or an offscreen one for a screenshot; none (with a log
    // line) when no window or renderer can be had.
    static std::unique_ptr<WindowLoop> open(engine::Engine& engine, const Options& options,
                                            bool offscreen);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    engine::Renderer& renderer() { return *renderer_; }
    bool focused() const { return focused_; }

    // Runs until the window is closed, `stop` is set or the frames given on
    // the command line have run; writes the --screenshot of the last one.
    // Returns once every screenshot asked for is written; false when the
    // --screenshot could not be.
    bool run(const std::atomic<bool>& stop);

private:
    WindowLoop(engine::Engine& engine, const Options& options,
               std::unique_ptr<engine::GlWindow> window,
               std::unique_ptr<engine::Renderer> renderer);

    // Takes the window's events; closing the window asks the run to quit.
    void pollEvents();
    // Out of focus, nothing stays held, and the game is silent unless the
    // stored setting "MuteInBackground" is 0.
    void setFocus(bool focused);
    // Waits for the next frame when vsync does not.
    void pace();
    // A new file in the screenshot folder, named after the time.
    std::filesystem::path nextScreenshotPath() const;

    engine::Engine& engine_;
    const Options& options_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    // Swaps the window's buffers just before the renderer draws the next
    // frame.
    engine::FramePresenter presenter_;
    engine::SdlInput input_;
    std::optional<FramePacer> pacer_;
    // F12 presses since the last frame; each gives a file.
    int screenshotsRequested_ = 0;
    // The F12 files asked for and not yet written, whose names are taken.
    std::set<std::filesystem::path> screenshotsInHand_;
    // After the window and what its reports change: it reads from the
    // window's GL context until it goes.
    engine::ScreenshotQueue screenshots_;
    // The small pictures game code asks for (FramePictures), shrunk and
    // written by their own worker.
    engine::ScreenshotQueue thumbnails_{engine::ScreenshotQueue::kDefaultCapacity,
                                        &engine::Thumbnail::write};
    bool focused_ = true;
};

}  // namespace app
