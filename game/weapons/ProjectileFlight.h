#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Handle.h"
#include "game/core/RequiredReferences.h"

namespace engine {
class Component;
}

namespace game {

// What the pooled projectiles share: the launch along the object's forward
// axis, the range from the launch point, and the way back to the pool.
namespace ProjectileFlight {

// The projectile's rigid body as the set-up must give it: `body`, or one on
// the projectile's object.
Required RigidbodyOf(const engine::Component& projectile,
                     const engine::Handle<engine::Rigidbody>& body);
// Looks `body` up on the projectile's object when unset and sets it moving
// at `speed`; false when the object has no rigid body.
bool Launch(engine::Component& projectile, engine::Handle<engine::Rigidbody>& body, float speed);
// Farther than `range` (strictly) from `start`.
bool Beyond(const engine::Component& projectile, const engine::Vec3& start, float range);
// Stops `body` and gives the projectile's object back to the pool.
void Return(engine::Component& projectile, const engine::Handle<engine::Rigidbody>& body);

}  // namespace ProjectileFlight

}  // namespace game
