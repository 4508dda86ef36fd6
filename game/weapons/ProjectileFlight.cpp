/*
 * Gives the pooled projectiles one way to start, measure and end a flight. Launch fills the
 * caller's body handle once, and later launches and Return reuse it.
 */
#include "game/weapons/ProjectileFlight.h"

#include <glm/geometric.hpp>

#include "engine/scene/Component.h"
#include "game/core/PoolMgr.h"

namespace game::ProjectileFlight {

// The check keeps references to both arguments, so it must run while the projectile and its handle
// exist.
Required RigidbodyOf(const engine::Component& projectile,
                     const engine::Handle<engine::Rigidbody>& body) {
    return Field("rigidbody", [&projectile, &body] {
        return body || projectile.getComponent<engine::Rigidbody>();
    });
}

bool Launch(engine::Component& projectile, engine::Handle<engine::Rigidbody>& body, float speed) {
    if (!body) {
        body = projectile.getComponent<engine::Rigidbody>();
    }
    if (!body) {
        return false;
    }
    body->setVelocity(projectile.transform().forward() * speed);
    return true;
}

bool Beyond(const engine::Component& projectile, const engine::Vec3& start, float range) {
    return glm::distance(start, projectile.transform().position()) > range;
}

void Return(engine::Component& projectile, const engine::Handle<engine::Rigidbody>& body) {
    if (body) {
        // Stopping the body before the push keeps this flight's velocity from staying on the
        // pooled object.
        body->setVelocity(engine::Vec3(0.0f));
    }
    PoolMgr::Instance(projectile).Push(projectile.gameObject());
}

}  // namespace game::ProjectileFlight
