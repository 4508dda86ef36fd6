#pragma once

#include "engine/core/Math.h"

namespace engine {
class AnimationPoseLibrary;
class World;
}  // namespace engine

namespace scenes {

struct PlayInterface;

// The player's character standing at `spawn`: the capsule mover with the
// character, its movement and footsteps; the view rig and the follow
// camera; the figure with its animation bridge and the weapons in its hand;
// the placement gun's aiming rays. Wired to the interface's move joystick.
void buildCharacter(engine::World& world, const PlayInterface& controls, engine::Vec3 spawn,
                    engine::AnimationPoseLibrary& poses);

}  // namespace scenes
