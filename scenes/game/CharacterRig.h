#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Capsule.h"

namespace engine {
class AnimationPoseLibrary;
class World;
}  // namespace engine

namespace scenes {

struct PlayInterface;

// The character's capsule mover: what units walk up to and hit.
inline constexpr engine::Capsule kCharacterCapsule{
    .radius = 0.4f, .height = 1.8f, .center = {0.0f, 0.9f, 0.0f}};

// The player's character standing at `spawn`: the capsule mover with the
// character, its movement and footsteps; the view rig and the follow
// camera; the figure with its animation bridge and the weapons in its hand;
// the placement gun's aiming rays. Wired to the interface's move joystick.
void buildCharacter(engine::World& world, const PlayInterface& controls, engine::Vec3 spawn,
                    engine::AnimationPoseLibrary& poses);

}  // namespace scenes
