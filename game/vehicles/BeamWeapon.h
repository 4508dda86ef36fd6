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

    // Per hit.
    float damage = 90.0f;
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
    void update() override;

private:
    void SetLineLength(float length);
};

}  // namespace game
