/*
 * Keeps a capsule's measures and makes its Bullet shape from them on request.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CapsuleShape.h"

namespace engine {

CapsuleCollider::CapsuleCollider(const Capsule& capsule) : capsule_(capsule) {}

void CapsuleCollider::setCapsule(const Capsule& capsule) {
    capsule_ = capsule;
    // Comes after the assignment, so a shape made now has the new measures.
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale) {
    return makeCapsuleShape(capsule_, scale);
}

}  // namespace engine
