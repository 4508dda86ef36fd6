#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace scenes {

// Marks the unit under the crosshair: after every frame it looks straight
// ahead from its camera and lays `ring` on the ground under the unit it
// meets, red under the enemy side and green under allies; with no unit
// ahead the ring is hidden.
class AimRing : public engine::Component {
public:
    engine::Handle<engine::GameObject> ring;
    float distance = 150.0f;
    // How much wider than the unit the ring is, so that it shows round the feet.
    float widening = 1.0f;

protected:
    void lateUpdate() override;
};

// The ring's object, hidden until a unit is aimed at.
engine::GameObject& aimRing(engine::GameObject& camera);

}  // namespace scenes
