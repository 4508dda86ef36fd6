#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace game {

// Rolls the crosshair line with the boarded ship, and stands it upright
// again once the ship is left or gone.
class CrosshairTool : public engine::Component {
public:
    engine::Handle<engine::Transform> line;
    // The boarded ship; set and cleared by the ship.
    engine::Handle<engine::Transform> ship;

protected:
    void fixedUpdate() override;

private:
    // Angles applied to `line`; only z is written.
    engine::Vec3 offset{0.0f};
    // The line was last rolled with a ship.
    bool rolled = false;
};

}  // namespace game
