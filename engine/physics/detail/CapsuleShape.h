#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Capsule.h"

class btCollisionShape;

namespace engine {

// The Bullet capsule for `capsule` on an object of `scale`: the height scales
// with Y, the radius with the larger of X and Z.
std::unique_ptr<btCollisionShape> makeCapsuleShape(const Capsule& capsule, const Vec3& scale);

}  // namespace engine
