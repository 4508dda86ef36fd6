/*
 * Describes a ball by a non-negative radius and a centre, and reports later changes through
 * shapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletMath.h"

namespace engine {

SphereCollider::SphereCollider(float radius, const Vec3& center)
    : radius_(std::abs(radius)), center_(center) {}

void SphereCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

void SphereCollider::setCenter(const Vec3& center) {
    center_ = center;
    shapeChanged();
}

// A sphere has one radius for all axes: 0.5 under scale (1, 3, 2) becomes 1.5.
std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3& scale) {
    return std::make_unique<btSphereShape>(radius_ * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
