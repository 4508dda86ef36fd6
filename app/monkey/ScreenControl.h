#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace app {

// A control a finger can reach on the current screen.
struct ScreenControl {
    // How a finger works the control best.
    enum class Kind {
        // Buttons, switches, entries: tapped or held.
        Press,
        // Sliders: set where they are touched, or dragged along.
        Slide,
        // Move sticks and look pads: pressed and dragged about.
        Stick,
    };

    engine::Handle<engine::GameObject> object;
    // The top-level object of its canvas.
    engine::Handle<engine::GameObject> canvas;
    // Its object path from the top-level object, such as "Canvas/MainView/Play".
    std::string path;
    Kind kind = Kind::Press;
    // Its rectangle on the screen, in pixels from the lower left.
    engine::UiRect rect;
    // A point of the rectangle where a touch reaches the control.
    engine::Vec2 reachablePoint{0.0f};
};

}  // namespace app
