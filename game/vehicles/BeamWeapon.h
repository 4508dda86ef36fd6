#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace game {

// The turret's beam: while `shooting`, casts a ray from the muzzle, draws
// the line to what it hits, shows the hit effect and deals damage at most
// once per opening of the damage gate.
class BeamWeapon : public engine::Component {
public:
    // A ray of the beam: where it starts and where it points.
    struct Ray {
        engine::Vec3 origin{0.0f};
        engine::Vec3 direction{0.0f};
    };

    // Dealt by one hit; a beam resting on an enemy hits once per
    // `damageInterval`, so it deals damage / damageInterval per second.
    float damage = 90.0f;
    // Seconds between two hits of a beam held on an enemy. It keeps the
    // damage per second the same at any frame rate; 0 hits every frame.
    float damageInterval = 0.1f;
    // The muzzle: the ray runs along its forward axis.
    engine::Handle<engine::Transform> unit;
    engine::Handle<engine::Transform> hitEffect;
    engine::Handle<engine::Transform> shootEffect;
    // Its vertex 1 is moved to the beam's end each firing frame.
    engine::Handle<engine::LineRenderer> beamLine;
    // Set by the turret.
    bool shooting = false;
    Ray ray;
    engine::RaycastHit hitInfo;
    // Every layer except layer 17.
    int32_t layerMask = -131073;
    // Written to vertex 1 of `beamLine`; only z changes.
    engine::Vec3 linePosition{0.0f};
    // Countdown of the damage gate.
    float interval = 0.0f;
    // The next hit may deal damage.
    bool hasDamage = false;

protected:
    // Names the muzzle and the line the set-up must give.
    void awake() override;
    void start() override;
    void update() override;

private:
    // Counts the gate down and opens it when the countdown has run out.
    void OpenDamageGate(float frameTime);
    // Hurts the enemy unit the beam rests on, if the gate is open.
    void DamageEnemy();
    void SetLineLength(float length);
};

}  // namespace game
