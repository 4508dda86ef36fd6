#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// The placement gun's aim: three rays that must all find ground before a
// unit may be placed where the middle one hits.
class GravyTool : public engine::Component {
public:
    // Length of each ray.
    float distance = 100.0f;
    // Each ray starts at its node and runs along its forward axis.
    engine::Handle<engine::GameObject> ray_U;
    engine::Handle<engine::GameObject> ray_L;
    engine::Handle<engine::GameObject> ray_R;
    // The results of the last check.
    engine::RaycastHit hit_U;
    engine::RaycastHit hit_L;
    engine::RaycastHit hit_R;

    // Runs the check and keeps its results.
    bool CanGravy();
    // Where the middle ray of the last check hit; zero when it hit nothing.
    engine::Vec3 GravyPos() const;

    // Layers 0 and 4: the ground a unit may be placed on.
    static constexpr int32_t kGroundLayers = 17;
    // The most the side hits may differ in height from the middle one.
    static constexpr float kMaxStep = 0.1f;

protected:
    // Names the three rays the set-up must give.
    void awake() override;

private:
    // Casts from `node` into `hit`; false when the node is unset or the ray finds nothing.
    bool Cast(const engine::Handle<engine::GameObject>& node, engine::RaycastHit& hit);
};

}  // namespace game
