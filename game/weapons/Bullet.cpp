/*
 * Flies a pooled bullet from Init until it hits something or passes its range, then returns it to
 * the pool. `inited` marks the flight: it is set by Init, cleared by Recycle and checked before
 * either ending, so one launch ends once.
 */
#include "game/weapons/Bullet.h"

#include "engine/core/Log.h"
#include "game/core/Damageable.h"
#include "game/core/PoolMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/core/Tags.h"
#include "game/weapons/ProjectileFlight.h"

namespace game {

void Bullet::awake() {
    RequireReferences(*this, "Bullet", {ProjectileFlight::RigidbodyOf(*this, rigidbody)});
}

// The object must already stand at the muzzle with its final rotation, since the range start and
// the launch direction are read from it here.
void Bullet::Init(float s, float d, float dis, engine::GameObject* obj) {
    speed = s;
    damage = d;
    distance = dis;
    attacker = obj;
    inited = true;
    initPos = transform().position();
    ProjectileFlight::Launch(*this, rigidbody, speed);
}

void Bullet::fixedUpdate() {
    if (inited && ProjectileFlight::Beyond(*this, initPos, distance)) {
        Recycle();
    }
}

void Bullet::onCollisionEnter(const engine::Collision& collision) {
    // A further contact reported after the bullet was recycled must not hurt, leave an effect or
    // return it again.
    if (!inited) {
        return;
    }
    engine::GameObject& hit = collision.gameObject();
    const bool enemy = hit.compareTag(Tag::Enemy);
    if (enemy || hit.compareTag(Tag::Allies)) {
        // An ally hit gets the effect but no damage, and so does an enemy hit by an enemy bullet.
        CreateEffect(rocket || shipBullet ? explosion : blood);
        if (enemy && !enemyBullet) {
            if (Damageable* target = hit.getComponent<Damageable>()) {
                target->TakeDamage(damage, attacker.get());
            } else {
                engine::Log::error(hit.name() + ": tagged Enemy with nothing to hurt; not hurt");
            }
        }
    } else {
        CreateEffect(explosion);
    }
    Recycle();
}

void Bullet::CreateEffect(const engine::Template& effect) {
    if (effect.name().empty()) {
        return;
    }
    PoolMgr::Instance(*this).Get(effect, transform().position());
}

void Bullet::Recycle() {
    inited = false;
    ProjectileFlight::Return(*this, rigidbody);
}

}  // namespace game
