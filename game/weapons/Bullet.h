#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace game {

// A pooled physical projectile: flies straight, hurts the enemy unit it
// hits, leaves an effect, and goes back to the pool on a hit or out of range.
class Bullet : public engine::Component {
public:
    // Fired by the enemy side: it never deals damage.
    bool enemyBullet = false;
    // On a unit these show `explosion` in place of `blood`.
    bool shipBullet = false;
    bool rocket = false;
    // Where the bullet hits anything but a unit, and where a rocket or ship bullet hits one.
    engine::Template explosion;
    // Where a plain bullet hits a unit.
    engine::Template blood;
    float speed = 100.0f;
    float damage = 10.0f;
    // Recycled beyond this distance from the launch point.
    float distance = 500.0f;
    engine::Vec3 initPos{0.0f};
    // Looked up at the first launch and kept.
    engine::Handle<engine::Rigidbody> rigidbody;
    // Credited with the hit.
    engine::Handle<engine::GameObject> attacker;
    // In flight.
    bool inited = false;

    void Init(float s, float d, float dis, engine::GameObject* obj);

protected:
    // Names the rigid body the flight needs.
    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void CreateEffect(const engine::Template& effect);
    void Recycle();
};

}  // namespace game
