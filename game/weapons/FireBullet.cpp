/*
 * Launches a pooled flame at fixed speed and range and ends it at the first hit or beyond the
 * range. At 20 units per second, 8 units take about 0.4 s. Only a hit can leave a burning area; a
 * flame that runs out of range just returns to the pool.
 */
#include "game/weapons/FireBullet.h"

#include "game/core/Damageable.h"
#include "game/core/PoolMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/core/Tags.h"
#include "game/weapons/ProjectileFlight.h"

namespace game {

void FireBullet::awake() {
    RequireReferences(*this, "FireBullet",
                      {ProjectileFlight::RigidbodyOf(*this, rigidbody), Field("field", field)});
}

void FireBullet::Init() {
    inited = true;
    initPos = transform().position();
    ProjectileFlight::Launch(*this, rigidbody, kSpeed);
}

void FireBullet::fixedUpdate() {
    if (inited && ProjectileFlight::Beyond(*this, initPos, kRange)) {
        Recycle();
    }
}

void FireBullet::onCollisionEnter(const engine::Collision& collision) {
    if (!inited) {
        return;
    }
    Damageable* hit = collision.gameObject().getComponent<Damageable>();
    // A target that catches fire takes the flame itself; anything else, including a Damageable
    // that refuses, gets a burning area.
    if (!hit || !hit->CatchFire()) {
        LeaveField(collision);
    }
    Recycle();
}

void FireBullet::LeaveField(const engine::Collision& hit) {
    // An unset template means no area, while the flame is still recycled by the caller.
    if (field.name().empty()) {
        return;
    }
    // The area's forward axis points away from the ground it burns on.
    const engine::Vec3 away = hit.gameObject().compareTag(Tag::Concrete) && hit.contactCount > 0
                                  ? hit.points[0].normal
                                  : engine::kVec3Up;
    PoolMgr::Instance(*this).Get(field, transform().position(), engine::quatLookRotation(away));
}

void FireBullet::Recycle() {
    inited = false;
    ProjectileFlight::Return(*this, rigidbody);
}

}  // namespace game
