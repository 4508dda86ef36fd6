#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace scenes {

// The moving parts of a figure, as paths below its root; the figure's
// poses animate these.
namespace figure_part {
inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kHead = "Body/Head";
inline constexpr std::string_view kLeftArm = "Body/LeftArm";
inline constexpr std::string_view kRightArm = "Body/RightArm";
inline constexpr std::string_view kLeftLeg = "Body/LeftLeg";
inline constexpr std::string_view kRightLeg = "Body/RightLeg";
// Held in the right hand, pointing where the arm points: weapon models go
// under it.
inline constexpr std::string_view kWeaponSocket = "Body/RightArm/WeaponSocket";
}  // namespace figure_part

// How tall a figure stands, from its feet (its root's origin) to the top
// of its head.
inline constexpr float kFigureHeight = 1.85f;

// A humanoid of boxes facing +Z with its feet at its root's origin: torso
// and arms in `color`, legs a shade darker, a pale head. Its six parts are
// each one instance of a box shared by every figure, as a crowd costs the
// renderer by its parts. The root carries an Animator without a controller.
engine::GameObject& buildFigure(engine::World& world, std::string name, engine::Color color,
                                engine::Transform* parent = nullptr);

}  // namespace scenes
