#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace game {

// A pooled flame of the flamethrower: sets what it touches burning and
// leaves a burning area where it lands.
class FireBullet : public engine::Component {
public:
    // Fixed flight: speed in units per second, range from the launch point.
    static constexpr float kSpeed = 20.0f;
    static constexpr float kRange = 8.0f;

    // The burning-area template.
    engine::Template field;
    engine::Vec3 initPos{0.0f};
    // Looked up at the first launch and kept.
    engine::Handle<engine::Rigidbody> rigidbody;
    // In flight.
    bool inited = false;

    // Launches along the flame's forward direction.
    void Init();

protected:
    // Names the rigid body and the burning-area template the flame needs.
    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    // Leaves a burning area where the flame landed on `hit`.
    void LeaveField(const engine::Collision& hit);
    void Recycle();
};

}  // namespace game
