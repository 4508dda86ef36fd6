#pragma once

#include "engine/core/Math.h"

namespace engine {

// How a lit surface looks: its colour under the light, and light of its own
// that shows whatever the lighting (screens, engine glow, the beam's tip).
struct Material {
    Color color{1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
    // The side of the square panels whose seams are drawn over a flat-faced
    // surface from its world position, in metres, so that a player reads
    // distance and speed off floors and walls; 0 for a plain surface.
    float panels = 0.0f;
};

}  // namespace engine
