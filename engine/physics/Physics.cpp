/*
 * Forwards ray casts to the world that PhysicsWorld::current() returns, with the arguments
 * unchanged and no state kept here, so limits and results are those of PhysicsWorld's own methods.
 */
#include "engine/physics/Physics.h"

namespace engine {

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance, int32_t layerMask) {
    return PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, int32_t layerMask) {
    return PhysicsWorld::current().raycastAll(origin, direction, maxDistance, layerMask);
}

}  // namespace engine
