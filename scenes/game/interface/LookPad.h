#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class World;
}

namespace game {
class LookJoystick;
}

namespace scenes {

// The right of the screen, where a finger dragged turns the view. The
// buttons that lie on it are its children, anchored at its centre, so that
// a finger's local point on the pad is a button's anchored position.
game::LookJoystick& lookPad(engine::World& world, std::string name, engine::RectTransform& parent);

// A button lying on `pad` at the screen position `position` (relative to
// the screen's centre, like every other control).
engine::RectTransform& padButton(engine::World& world, std::string name, game::LookJoystick& pad,
                                 engine::Vec2 position, float size, std::string_view sprite,
                                 std::string captionKey);

// The move stick on the lower left, with its knob.
engine::Joystick& moveStick(engine::World& world, std::string name, engine::RectTransform& parent);

}  // namespace scenes
