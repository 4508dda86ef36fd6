#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
class World;
}

namespace scenes {

// Small builders of interface elements for the menus. Positions and sizes
// are in units of the 1920x1080 reference; a position is the element's
// centre relative to its parent's centre.

// The camera behind a menu scene: it draws the starry sky the interface
// stands on.
void menuCamera(engine::World& world);

// A top-level screen canvas.
engine::RectTransform& screenCanvas(engine::World& world, std::string name, int sortOrder = 0);

// A rectangle filling its parent.
engine::RectTransform& fullPanel(engine::World& world, std::string name,
                                 engine::RectTransform& parent);

engine::RectTransform& element(engine::World& world, std::string name,
                               engine::RectTransform& parent, engine::Vec2 position,
                               engine::Vec2 size);

engine::Image& coloured(engine::RectTransform& rect, engine::Color colour);

// A centred white label that lets touches through to what is under it.
engine::Text& label(engine::RectTransform& rect, int fontSize);
// A label that shows the language table's `key` in the current language.
engine::Text& localisedLabel(engine::RectTransform& rect, std::string key, int fontSize);

// A button's coloured face, with its Button; the label is the caller's.
engine::RectTransform& buttonFace(engine::World& world, std::string name,
                                  engine::RectTransform& parent, engine::Vec2 position,
                                  engine::Vec2 size);
// A button with a coloured face and a localised label in its child "Label".
engine::Button& textButton(engine::World& world, std::string name, engine::RectTransform& parent,
                           engine::Vec2 position, engine::Vec2 size, std::string key,
                           int fontSize = 40);

// A horizontal slider from `min` to `max`: a track, a fill up to the value
// and a handle, with a label "Value" on its right.
engine::Slider& valueSlider(engine::World& world, std::string name, engine::RectTransform& parent,
                            engine::Vec2 position, float min, float max);

// The game pad's focus highlight, built last on `canvas` so that it lies
// above everything: a bright translucent cover that lets touches through.
engine::RectTransform& padHighlight(engine::World& world, engine::RectTransform& canvas);

// An on/off switch whose mark shows while it is on.
engine::Toggle& onOffSwitch(engine::World& world, std::string name, engine::RectTransform& parent,
                            engine::Vec2 position);

}  // namespace scenes
