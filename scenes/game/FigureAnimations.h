#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AnimationPoseLibrary;
class AnimatorController;
}  // namespace engine

namespace scenes {

// The player's animator layers that game code cross-fades on by number.
inline constexpr int kPlayerFireLayer = 3;
inline constexpr int kPlayerReloadLayer = 4;

// The player's controller for the weapons held in `grip` (the name of one
// of the described grips, "Rifle"), after giving `poses` the figure of
// boxes' clips it lacks. Floats "Horizontal" and "Vertical" pick the walk
// (forward, back, sideways, or idle within 0.1 of rest); bool "Aim" holds
// the jump pose; bool "Holstered" plays the holster clip, which ends with
// OnAnimationEndedHolster; "Fire" (layer 3) kicks the arms; "Reload"
// (layer 4) sends OnSetActiveMagazine as the new magazine goes in and
// OnAnimationEndedReload at its end.
std::shared_ptr<const engine::AnimatorController> makePlayerController(
    engine::AnimationPoseLibrary& poses, std::string_view grip);

// The units' controller, after giving `poses` the figure of boxes' clips
// it lacks: triggers "Idle", "Run", "Fight" and "Death" go to the state of
// that name from wherever the unit is; "attack0" swings the right arm once
// over whatever plays.
std::shared_ptr<const engine::AnimatorController> makeUnitController(
    engine::AnimationPoseLibrary& poses);

}  // namespace scenes
