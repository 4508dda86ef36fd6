#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The eye the scene is drawn from: a perspective along the object's forward
// (+Z) with its up (+Y). The main camera draws (see main()).
class Camera : public Component {
public:
    // What fills the screen behind everything.
    enum class Background : int32_t { Starfield, SolidColor };

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    Color clearColor{0.01f, 0.012f, 0.03f, 1.0f};
    Background background = Background::Starfield;

    // The first enabled camera on an object tagged "MainCamera", else the
    // first enabled camera; nullptr when there is none.
    static Camera* main();

    // Into GL's clip space (right-handed, looking down -Z): the one place
    // where the game's left-handed space is turned into GL's.
    glm::mat4 projectionMatrix(float aspect) const;
    // World to the camera's own axes (+Z ahead), without its scale.
    glm::mat4 viewMatrix() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
