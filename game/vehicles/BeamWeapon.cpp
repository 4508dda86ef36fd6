/*
 * Drives a continuous beam by raycast. Each update first runs the damage gate's countdown, then,
 * while firing, casts from the muzzle, stores the result in hitInfo and hands over to DamageEnemy,
 * which reads the target from there, so the cast has to come first. The line is drawn last, from
 * the same result.
 */
#include "game/vehicles/BeamWeapon.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"
#include "game/core/Damageable.h"
#include "game/core/RequiredReferences.h"
#include "game/core/Tags.h"

namespace game {

namespace {

constexpr float kRange = 800.0f;
// How long the beam is drawn when it meets nothing.
constexpr float kEmptyLength = 500.0f;

void ShowNode(const engine::Handle<engine::Transform>& node, bool shown) {
    if (node) {
        node->gameObject().setActive(shown);
    }
}

}  // namespace

void BeamWeapon::awake() {
    RequireReferences(*this, "BeamWeapon", {Field("unit", unit), Field("beamLine", beamLine)});
}

void BeamWeapon::start() {
    shooting = false;
    ShowNode(hitEffect, false);
    ShowNode(shootEffect, false);
}

void BeamWeapon::update() {
    // Runs before the firing test, so the gate also recovers while the beam is off.
    OpenDamageGate(service<engine::Clock>().deltaTime());
    if (!shooting) {
        ShowNode(hitEffect, false);
        ShowNode(shootEffect, false);
        return;
    }
    ShowNode(shootEffect, true);
    if (!unit) {
        return;
    }
    // Cleared before the cast so that a miss leaves no collider from an earlier frame behind.
    hitInfo = engine::RaycastHit{};
    ray = Ray{unit->position(), unit->forward()};
    const std::optional<engine::RaycastHit> hit =
        service<engine::PhysicsWorld>().raycast(ray.origin, ray.direction, kRange, layerMask);
    if (hit) {
        hitInfo = *hit;
        if (hitEffect) {
            hitEffect->setPosition(hitInfo.point);
        }
        ShowNode(hitEffect, true);
        DamageEnemy();
    } else {
        ShowNode(hitEffect, false);
    }
    // The ray reaches farther than the empty line: a hit at 700 draws 700 units, a miss draws 500.
    SetLineLength(hit ? hitInfo.distance : kEmptyLength);
}

// The countdown stands still while the gate is open, so idle time doesn't build up extra hits.
// With a damageInterval of 0.1 and a frame of 0.03 s, a countdown at 0.01 drops to -0.02 and opens
// the gate; the next hit then restarts it at 0.08.
void BeamWeapon::OpenDamageGate(float frameTime) {
    if (hasDamage) {
        return;
    }
    interval -= frameTime;
    if (interval <= 0.0f) {
        hasDamage = true;
    }
}

void BeamWeapon::DamageEnemy() {
    engine::Collider* collider = hitInfo.collider.get();
    // Leaves the gate open when the beam rests on something else, so the first enemy it sweeps
    // onto is hurt at once.
    if (!collider || !collider->gameObject().compareTag(Tag::Enemy) || !hasDamage) {
        return;
    }
    hasDamage = false;
    // What the gate ran over this frame counts toward the next hit, so the
    // hits keep one pace whatever the frame rate.
    interval += damageInterval;
    if (Damageable* enemy = collider->gameObject().getComponent<Damageable>()) {
        enemy->TakeDamage(damage, &gameObject());
    }
}

void BeamWeapon::SetLineLength(float length) {
    linePosition.z = length;
    if (beamLine) {
        beamLine->setPoint(1, linePosition);
    }
}

}  // namespace game
