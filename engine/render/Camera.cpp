#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderScene.h"

namespace engine {

Camera* Camera::main() {
    const auto& cameras = RenderScene::get().cameras;
    for (Camera* camera : cameras) {
        if (camera->gameObject().compareTag("MainCamera")) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    const float nearPlane = std::max(nearClip, 1e-4f);
    const float farPlane = std::max(farClip, nearPlane * 1.001f);
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    // The left-handed projection takes +Z ahead to GL's depth and keeps +X
    // right and +Y up on screen, so triangles keep their turning sense.
    return glm::perspectiveLH_NO(glm::radians(fov), std::max(aspect, 1e-4f), nearPlane, farPlane);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& placement = transform();
    const glm::mat4 rotation = glm::mat4_cast(glm::inverse(placement.rotation()));
    return glm::translate(rotation, -placement.position());
}

void Camera::onEnable() {
    RenderScene::enlist(RenderScene::get().cameras, this);
}

void Camera::onDisable() {
    RenderScene::delist(RenderScene::get().cameras, this);
}

}  // namespace engine
