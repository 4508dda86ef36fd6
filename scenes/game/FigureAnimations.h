#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class AnimationPoseLibrary;
class AnimatorController;
}  // namespace engine

namespace scenes {

// How a figure holds a weapon: the turn of each arm from hanging down, as
// Euler angles in degrees (a pitch of -90 points the arm straight ahead).
struct ArmPose {
    // Names the weapon's controller and poses.
    std::string_view name;
    engine::Vec3 rightArm{0.0f};
    engine::Vec3 leftArm{0.0f};
};

// The ways of holding the hand weapons.
inline constexpr ArmPose kPistolArms{"Pistol", {-85.0f, -10.0f, 0.0f}, {-80.0f, 25.0f, 0.0f}};
inline constexpr ArmPose kRifleArms{"Rifle", {-70.0f, -15.0f, 0.0f}, {-85.0f, 35.0f, 0.0f}};
inline constexpr ArmPose kRocketArms{"Rocket", {-110.0f, -20.0f, 0.0f}, {-80.0f, 30.0f, 0.0f}};
inline constexpr ArmPose kPlacementGunArms{
    "PlacementGun", {-75.0f, -15.0f, 0.0f}, {-75.0f, 15.0f, 0.0f}};

// The player's animator layers that game code cross-fades on by number.
inline constexpr int kPlayerFireLayer = 3;
inline constexpr int kPlayerReloadLayer = 4;

// The player's controller for one weapon, after adding the poses it names
// to `poses`. Floats "Horizontal" and "Vertical" pick the walk (forward,
// back, sideways, or idle within 0.1 of rest); bool "Aim" holds the jump
// pose; bool "Holstered" plays the holster clip, which ends with
// OnAnimationEndedHolster; "Fire" (layer 3) kicks the arms; "Reload"
// (layer 4) sends OnSetActiveMagazine as the new magazine goes in and
// OnAnimationEndedReload at its end.
std::shared_ptr<const engine::AnimatorController> makePlayerController(
    engine::AnimationPoseLibrary& poses, const ArmPose& arms);

// The units' controller, after adding the poses it names to `poses`:
// triggers "Idle", "Run", "Fight" and "Death" go to the state of that name
// from wherever the unit is; "attack0" swings the right arm once over
// whatever plays.
std::shared_ptr<const engine::AnimatorController> makeUnitController(
    engine::AnimationPoseLibrary& poses);

}  // namespace scenes
