#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace game {

class LookJoystick;

// Turns the character's view by the walking look pad: yaw on this object,
// pitch on `root`; the tutorial can hold the view at set angles.
class Camera_Rotation : public engine::Component {
public:
    // Degrees per second at full input.
    float speed_Rotate = 360.0f;
    // The view's pitch pivot.
    engine::Handle<engine::Transform> root;

    // Holds the view at these angles, in degrees, ignoring look input.
    void SetGuideAngle(float x, float y);
    void StopGuideAngle();

protected:
    // Names the pitch pivot and the hub whose look pad turns the view.
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Handle<LookJoystick> joy;
    // Pitch in degrees, within -89..89.
    float rotation_x = 0.0f;
    // The tutorial holds the view.
    bool autoAngle = false;
};

}  // namespace game
