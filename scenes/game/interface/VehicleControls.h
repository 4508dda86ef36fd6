#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace scenes {

struct PlayInterface;

// The ship's control set on `canvas`: the move stick, the look pad with the
// fire button on it, roll left and right, the boost button with its gauge
// (shown while the ship has one), leave and the hull's health. Every
// button raises its vehicle event through the hub on press and release.
void buildShipControls(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui);

// The turret's control set: the look pad with the fire button, and leave.
void buildTurretControls(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui);

}  // namespace scenes
