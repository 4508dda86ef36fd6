#pragma once

#include "engine/core/Math.h"

namespace engine {

// How a lit surface looks: its colour under the light, and light of its own
// that shows whatever the lighting (screens, engine glow, the beam's tip).
struct Material {
    Color color{1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
