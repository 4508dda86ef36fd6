/*
 * Turns look pad input into yaw on this object and pitch on a separate pivot, so the two angles do
 * not mix. The pad is fetched from PlayControls in start, and update does nothing without it.
 * SetGuideAngle suspends update through autoAngle until StopGuideAngle clears it.
 */
#include "game/player/Camera_Rotation.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "game/core/DataMgr.h"
#include "game/core/RequiredReferences.h"
#include "game/player/LookJoystick.h"
#include "game/player/PlayControls.h"

namespace game {

namespace {

constexpr const char* kClassName = "Camera_Rotation";
constexpr float kPitchLimit = 89.0f;
// Looking up and down turns at half the rate of looking around.
constexpr float kPitchRate = -0.5f;
// The View setting at which the pads turn at speed_Rotate.
constexpr float kDefaultView = 5.0f;
// View 0 still turns, at a tenth of the default rate.
constexpr float kSlowestViewFactor = 0.1f;

float viewFactor(const engine::Services& world) {
    // View 10 gives 2, doubling the rate; View 0 is raised to 0.1 so the pads still turn.
    return std::max(static_cast<float>(DataMgr::View(world)) / kDefaultView, kSlowestViewFactor);
}

}  // namespace

void Camera_Rotation::awake() {
    RequireReferences(*this, kClassName, {Field("root", root), InScene("GameCanvas", [this] {
                                              return PlayControls::Instance.in(*this) != nullptr;
                                          })});
}

void Camera_Rotation::start() {
    if (const PlayControls* controls = PlayControls::Instance.in(*this)) {
        joy = controls->characterLooked;
    }
}

void Camera_Rotation::update() {
    const LookJoystick* pad = joy.get();
    if (autoAngle || !pad) {
        return;
    }
    const float turn = speed_Rotate * viewFactor(services()) * service<engine::Clock>().deltaTime();
    const float yaw = pad->Horizontal() * turn;
    // At speed_Rotate 360, View 5 and a 0.02 s frame, turn is 7.2, so full vertical input changes
    // the pitch by -3.6 degrees.
    rotation_x =
        std::clamp(rotation_x + pad->vertical() * turn * kPitchRate, -kPitchLimit, kPitchLimit);
    if (engine::Transform* pivot = root.get()) {
        pivot->setLocalEulerAngles({rotation_x, 0.0f, 0.0f});
    }
    transform().rotate(engine::kVec3Up, yaw, engine::Space::Self);
}

// The held pitch x is not copied to rotation_x, so the first update after release returns the
// pivot to the earlier pitch plus any input. The yaw y stays, because update turns on from the
// current rotation.
void Camera_Rotation::SetGuideAngle(float x, float y) {
    autoAngle = true;
    if (engine::Transform* pivot = root.get()) {
        pivot->setLocalEulerAngles({x, 0.0f, 0.0f});
    }
    transform().setEulerAngles({0.0f, y, 0.0f});
}

void Camera_Rotation::StopGuideAngle() {
    autoAngle = false;
}

}  // namespace game
