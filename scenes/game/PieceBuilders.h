#pragma once

#include "scenes/game/Places.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace scenes {

// The height of one stair of a Steps piece, as near as the piece's height
// allows: low enough for a unit to walk up.
inline constexpr float kStepHeight = 0.25f;
// How thick a ramp's slab is.
inline constexpr float kRampThickness = 0.3f;

// Builders of one piece each, under `place` (an unturned, unscaled object
// at the place's origin). Solid pieces carry a collider and the piece's
// tag and layer; they share one box mesh.
engine::GameObject& buildFloor(engine::World& world, engine::Transform& place, const Piece& piece);
engine::GameObject& buildWall(engine::World& world, engine::Transform& place, const Piece& piece);
engine::GameObject& buildCrate(engine::World& world, engine::Transform& place, const Piece& piece);
engine::GameObject& buildPillar(engine::World& world, engine::Transform& place, const Piece& piece);
engine::GameObject& buildRamp(engine::World& world, engine::Transform& place, const Piece& piece);
engine::GameObject& buildSteps(engine::World& world, engine::Transform& place, const Piece& piece);
engine::GameObject& buildLamp(engine::World& world, engine::Transform& place, const Piece& piece);

// The builder for the piece's kind; a piece with no size is refused with a
// log line and builds nothing (nullptr).
engine::GameObject* buildPiece(engine::World& world, engine::Transform& place, const Piece& piece);

}  // namespace scenes
