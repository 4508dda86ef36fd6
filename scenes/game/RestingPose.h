#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace scenes {

// Puts a pooled unit's moving part back where it rests in the unit each
// time the pool hands the unit out: a ship flies its own child about, and
// a ship placed again must come down upright on its new spot, not where
// its last flight left it.
class RestingPose : public engine::Component {
protected:
    void awake() override;
    void onEnable() override;

private:
    engine::Vec3 position_{0.0f};
    engine::Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace scenes
