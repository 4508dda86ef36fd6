#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Math.h"

namespace engine {

// The camera's matrices and place for one frame, shared by the passes.
struct FrameView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0.0f};
    Vec3 cameraRight{1.0f, 0.0f, 0.0f};
    Vec3 cameraUp{0.0f, 1.0f, 0.0f};
    // Whether the sun's shadow map is bound this frame; if so, world to its
    // texture coordinates and depth.
    bool shadowed = false;
    glm::mat4 shadowMatrix{1.0f};
    // The picture's size in pixels.
    glm::ivec2 screen{0};
};

}  // namespace engine
