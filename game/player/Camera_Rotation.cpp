#include "game/player/Camera_Rotation.h"

#include "game/core/canvas/GameCanvas.h"
#include "game/player/LookJoystick.h"

namespace game {

void Camera_Rotation::SetGuideAngle(float, float) {}
void Camera_Rotation::StopGuideAngle() {}

void Camera_Rotation::start() {}
void Camera_Rotation::update() {}

}  // namespace game
