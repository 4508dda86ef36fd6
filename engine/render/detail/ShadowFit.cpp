#include "engine/render/detail/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// How far towards the sun past the covered sphere a caster may stand and
// still throw its shadow into it: the tallest walls and the ships overhead.
constexpr float kReachTowardsSun = 60.0f;

}  // namespace

ShadowFit::ShadowFit(const Vec3& eye, const Vec3& forward, float fieldOfView, float aspect,
                     float distance, const Vec3& sunDirection, int mapSize)
    : eye_(eye) {
    along_ = sunDirection;
    const Vec3 worldUp = std::abs(along_.y) > 0.99f ? kVec3Forward : kVec3Up;
    right_ = glm::normalize(glm::cross(worldUp, along_));
    up_ = glm::cross(along_, right_);

    // The smallest sphere through the camera and the far corners of the
    // view at `distance`: its middle lies on the view's axis.
    const float tanY = std::tan(fieldOfView * 0.5f);
    const float tanX = tanY * aspect;
    const float spread = tanX * tanX + tanY * tanY;
    const float ahead = std::min(distance * (1.0f + spread) * 0.5f, distance);
    radius_ = std::max(
        ahead, std::sqrt((distance - ahead) * (distance - ahead) + distance * distance * spread));
    const Vec3 middle = eye + forward * ahead;

    const float texel = 2.0f * radius_ / static_cast<float>(std::max(mapSize, 1));
    middle_ = Vec3(std::floor(glm::dot(middle, right_) / texel) * texel,
                   std::floor(glm::dot(middle, up_) / texel) * texel, glm::dot(middle, along_));

    const float nearest = middle_.z - radius_ - kReachTowardsSun;
    const float farthest = middle_.z + radius_;
    const float depthScale = 2.0f / (farthest - nearest);
    // GLM's matrices are built column by column; each row maps a world
    // point to one of the map's clip coordinates.
    viewProjection_ = glm::mat4(1.0f);
    for (int c = 0; c < 3; ++c) {
        viewProjection_[c][0] = right_[c] / radius_;
        viewProjection_[c][1] = up_[c] / radius_;
        viewProjection_[c][2] = along_[c] * depthScale;
        viewProjection_[c][3] = 0.0f;
    }
    viewProjection_[3] =
        glm::vec4(-middle_.x / radius_, -middle_.y / radius_, -nearest * depthScale - 1.0f, 1.0f);
}

glm::mat4 ShadowFit::textureMatrix() const {
    glm::mat4 clipToTexture(0.5f);
    clipToTexture[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return clipToTexture * viewProjection_;
}

bool ShadowFit::mayCast(const Vec3& centre, float radius) const {
    const Vec3 local(glm::dot(centre, right_), glm::dot(centre, up_), glm::dot(centre, along_));
    const float across = radius_ + radius;
    return std::abs(local.x - middle_.x) <= across && std::abs(local.y - middle_.y) <= across &&
           local.z - middle_.z <= across && middle_.z - local.z <= across + kReachTowardsSun;
}

}  // namespace engine
