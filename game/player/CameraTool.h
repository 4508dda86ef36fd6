#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace game {

// Follows `target` from above and behind, easing toward the goal position.
class CameraTool : public engine::Component {
public:
    engine::Handle<engine::Transform> target;
    // Follow rate per second.
    float smooth = 2.0f;
    // Along the target's up direction.
    float distanceUp = 0.0f;
    // Behind the target, along its forward direction.
    float distanceAway = 0.0f;

protected:
    void lateUpdate() override;

private:
    // The last goal position.
    engine::Vec3 disPos{0.0f};
};

}  // namespace game
