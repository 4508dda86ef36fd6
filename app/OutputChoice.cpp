/*
 * Settles the output by falling through the cases in order: headless by request, a display that
 * answers, a run with a frame count, and at last refusal.
 */
#include "app/OutputChoice.h"

#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"

namespace app {

std::optional<Output> chooseOutput(const Options& options) {
    // A screenshot needs a drawn picture, so even --headless draws offscreen for it.
    const Output withoutWindow = options.screenshot ? Output::Offscreen : Output::Headless;
    // Comes before connectDisplay, so a headless run does not touch the display.
    if (options.headless) {
        return withoutWindow;
    }
    std::string failure;
    if (engine::connectDisplay(failure)) {
        return Output::Window;
    }
    const std::string display = engine::displayName();
    const std::string why = display.empty()
                                ? "there is no display (" + failure + ")"
                                : "cannot open the display " + display + " (" + failure + ")";
    if (options.frames) {
        engine::Log::warning(why + (withoutWindow == Output::Offscreen ? ": drawing offscreen"
                                                                       : ": running headless"));
        return withoutWindow;
    }
    engine::Log::error(why + ": the game needs a window (--headless runs without one)");
    return std::nullopt;
}

}  // namespace app
