#include "engine/physics/detail/CapsuleShape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletMath.h"

namespace engine {

std::unique_ptr<btCollisionShape> makeCapsuleShape(const Capsule& capsule, const Vec3& scale) {
    const float radius = std::abs(capsule.radius) * std::max(scale.x, scale.z);
    // Bullet's height is the straight part between the caps.
    const float straight = std::max(0.0f, std::abs(capsule.height) * scale.y - 2.0f * radius);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace engine
