#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace scenes {

struct PlayInterface;

// The walking character's control set on `canvas`: the move stick, the look
// pad with the fire and placement buttons on it, the energy button with its
// fuel gauge, the weapon buttons, the sandbox, setting and erase buttons,
// the board button, the health, weapon icon and ammunition readouts. Fills
// its handles in `ui` and the hub's fields it shows through.
void buildCharacterControls(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui);

}  // namespace scenes
