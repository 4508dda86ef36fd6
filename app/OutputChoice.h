#pragma once

#include <optional>

#include "app/CommandLine.h"

namespace app {

// Where a run's frames go.
enum class Output {
    // Not drawn at all.
    Headless,
    // Drawn through SDL's offscreen driver, for a --screenshot.
    Offscreen,
    // A real window on the display.
    Window,
};

// Chooses where the frames of a run go from its command line and the display
// there is. A --frames run has a fixed end and needs no one to watch it: with
// no display it runs headless (offscreen for its --screenshot) and says so in
// one line. Any other run is played in a window: with no display that
// answers, it is none, with an error that names the display.
std::optional<Output> chooseOutput(const Options& options);

}  // namespace app
