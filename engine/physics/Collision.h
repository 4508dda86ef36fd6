#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

// One point where two colliders touch, as seen from the side that gets the
// event: the point lies on the other collider's surface and the normal
// points from that surface towards this side.
struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    // Distance between the surfaces there; below zero when they overlap.
    float separation = 0.0f;
};

// A touch between a rigid body and another collider, handed to the
// onCollision hooks of both sides. It describes the other side; its pointers
// are valid during the call only (keep handles, not pointers).
struct Collision {
    static constexpr size_t kMaxContacts = 4;

    Collider* collider = nullptr;
    // The other side's rigid body, nullptr for a collider without one.
    Rigidbody* rigidbody = nullptr;
    std::array<ContactPoint, kMaxContacts> points{};
    // At least one while touching; none on exit.
    size_t contactCount = 0;

    std::span<const ContactPoint> contacts() const { return {points.data(), contactCount}; }
    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

}  // namespace engine
