/*
 * Picks one direction and colour per call, the scene's first light overriding both settings
 * values.
 */
#include "engine/render/detail/Sunlight.h"

#include <glm/geometric.hpp>

#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"

namespace engine {

Sunlight sceneSunlight(const RenderSettings& settings) {
    Vec3 direction = settings.lightDirection;
    Vec3 color = Vec3(settings.lightColor);
    if (const auto& lights = RenderScene::get().lights; !lights.empty()) {
        direction = lights.front()->direction();
        color = Vec3(lights.front()->color) * lights.front()->intensity;
    }
    // Normalizing a near-zero vector would divide by almost nothing, so such a direction becomes
    // straight down.
    return {glm::length(direction) > 1e-6f ? glm::normalize(direction) : -kVec3Up, color};
}

}  // namespace engine
