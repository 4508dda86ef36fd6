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

// The packaged model of the player's character.
inline constexpr std::string_view kCharacterModel = "Models/Figures/Character";

// A humanoid facing +Z with its feet at its root's origin, from the figure
// model `model` ("Models/Figures/EnemyTrooper"): its joints as objects at
// the parts' paths, each of its boxes following its joint, and its clips
// given to the animators in place of the figure of boxes' clips. Every
// figure of one model shares its meshes, as a crowd costs the renderer by
// its parts. When the model is missing or lacks a part, a logged stand-in of
// boxes takes its place: the described plain figure in `standIn`, its legs a
// shade darker. The root carries an Animator without a controller.
engine::GameObject& buildFigure(engine::World& world, std::string name, std::string_view model,
                                engine::Color standIn, engine::Transform* parent = nullptr);

}  // namespace scenes
