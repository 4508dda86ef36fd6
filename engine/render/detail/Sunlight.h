#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// The sun that lights the scene this frame.
struct Sunlight {
    // The way its light travels, of unit length.
    Vec3 direction{0.0f, -1.0f, 0.0f};
    Vec3 color{1.0f};
};

// The first enabled Light, else the sun of the settings.
Sunlight sceneSunlight(const RenderSettings& settings);

}  // namespace engine
