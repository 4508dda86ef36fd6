#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The sun of the scene: a directional light shining along its object's
// forward. The first enabled one lights the scene; without one the
// renderer's settings do.
class Light : public Component {
public:
    Color color{1.0f, 0.97f, 0.9f, 1.0f};
    float intensity = 1.0f;

    // The way the light travels, in world space.
    Vec3 direction() const { return transform().forward(); }

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
