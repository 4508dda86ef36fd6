#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {
class MainMgr;
}

namespace scenes {

// The one layout of the settings, shared by the menu's settings view and
// the play scene's settings popup, around the middle of the view: rows
// from the top, each with its name on the left, and under them a row of
// buttons.

// What a press of the named button does through the scene's handler of
// named buttons (which plays the click).
using NamedPress = std::function<std::function<void()>(const std::string& name)>;

// The rows: the view and sound sliders and the vibration switch, each bound
// to its stored setting, and on desktop the choice of language ("Chinese",
// "English" in the row "Language"). `menu` is told when the volume changes;
// none in the play scene.
void settingsControls(engine::World& world, engine::RectTransform& view, game::MainMgr* menu,
                      const NamedPress& press);

// The row of buttons under the settings ("Buttons"): the buttons that show
// stand side by side around its middle, and it has room for four.
engine::RectTransform& settingsButtonRow(engine::World& world, engine::RectTransform& view);
// A button of that row, labelled with the language table's `key`.
engine::Button& settingsButton(engine::World& world, engine::RectTransform& row, std::string name,
                               std::string key);

}  // namespace scenes
