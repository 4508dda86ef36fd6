#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

namespace engine {

class Collider;

// The closest solid collider a ray met: what it is, where, the surface normal
// there (unit length, facing the ray's origin) and how far along the ray.
// The collider reads as none once it is destroyed, so a hit can be kept.
struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
