#pragma once

#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Ray casts against the physics world of the running engine, for game code
// that has no engine at hand. See PhysicsWorld::raycast.
class Physics {
public:
    static std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                             float maxDistance = PhysicsWorld::kMaxRayDistance,
                                             int32_t layerMask = kAllLayers);
    static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = PhysicsWorld::kMaxRayDistance,
                                              int32_t layerMask = kAllLayers);
};

}  // namespace engine
