/*
 * Records the object's local position and rotation on waking, then writes that pair back at every
 * enabling.
 */
#include "scenes/game/RestingPose.h"

#include "engine/scene/Transform.h"

namespace scenes {

void RestingPose::awake() {
    position_ = transform().localPosition();
    rotation_ = transform().localRotation();
}

void RestingPose::onEnable() {
    transform().setLocalPosition(position_);
    transform().setLocalRotation(rotation_);
}

}  // namespace scenes
