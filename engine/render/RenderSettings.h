#pragma once

#include "engine/core/Math.h"

namespace engine {

// The scene's lighting and air, when no Light component says otherwise.
struct RenderSettings {
    // The way the sunlight travels, and its colour.
    Vec3 lightDirection{0.4f, -0.8f, 0.45f};
    Color lightColor{1.0f, 0.97f, 0.9f, 1.0f};
    Color ambient{0.22f, 0.24f, 0.3f, 1.0f};
    // Surfaces fade into the fog colour from fogStart to fogEnd metres from
    // the camera.
    Color fogColor{0.02f, 0.025f, 0.05f, 1.0f};
    float fogStart = 80.0f;
    float fogEnd = 450.0f;
    // Behind everything when there is no camera.
    Color noCameraColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
