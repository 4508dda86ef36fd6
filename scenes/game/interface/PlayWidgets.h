#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/game/interface/PressButton.h"

namespace engine {
class World;
}

namespace scenes {

// Builders of the play screen's controls, on the 1920x1080 reference; a
// position is the control's centre relative to its parent's centre.

// An untinted picture of the sprite at `sprite`, letting touches through.
engine::Image& picture(engine::RectTransform& rect, std::string_view sprite);

// A square control showing `sprite`, with a caption under it in the
// current language so that a new player can tell what it does. It takes
// touches on its picture; the caller adds what a press does. A control
// drawn inside a larger square frame (the energy button in its gauge)
// gives the frame's size, and the caption hangs under the frame.
engine::RectTransform& iconControl(engine::World& world, std::string name,
                                   engine::RectTransform& parent, engine::Vec2 position, float size,
                                   std::string_view sprite, std::string captionKey,
                                   float frameSize = 0.0f);

// The same control as a button that runs `action` when clicked.
engine::RectTransform& iconButton(engine::World& world, std::string name, engine::RectTransform& parent,
                           engine::Vec2 position, float size, std::string_view sprite,
                           std::string captionKey, std::function<void()> action);

// The same control held down: `down` on the press, `up` on the release.
engine::RectTransform& holdButton(engine::World& world, std::string name, engine::RectTransform& parent,
                        engine::Vec2 position, float size, std::string_view sprite,
                        std::string captionKey, std::function<void()> down,
                        std::function<void()> up);

// A label with a caption key on its left and a value written by the game.
engine::Text& valueReadout(engine::World& world, std::string name, engine::RectTransform& parent,
                           engine::Vec2 position, std::string captionKey);

// A popup's dark backdrop over the whole screen, which also keeps touches
// from reaching the controls under it, and its framed window; a game pad's
// focus walks its controls while it shows.
engine::RectTransform& popupWindow(engine::World& world, std::string name,
                                   engine::RectTransform& canvas, engine::Vec2 size,
                                   std::string titleKey);

}  // namespace scenes
