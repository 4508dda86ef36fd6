#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletMath.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, const Vec3& center)
    : radius_(std::abs(radius)), height_(std::abs(height)), center_(center) {}

void CapsuleCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = std::abs(height);
    shapeChanged();
}

void CapsuleCollider::setCenter(const Vec3& center) {
    center_ = center;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeCapsule(float radius, float height,
                                                               const Vec3& scale) {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Bullet's height is the straight part between the caps.
    const float straight = std::max(0.0f, height * scale.y - 2.0f * scaledRadius);
    return std::make_unique<btCapsuleShape>(scaledRadius, straight);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale) {
    return makeCapsule(radius_, height_, scale);
}

}  // namespace engine
