#pragma once

#include <string_view>

#include "engine/scene/Services.h"

namespace engine {
class World;
}

namespace scenes {

// A canvas over every other with the toast panel MessageMgr shows, hides
// and shrinks: a dark band across the middle of the screen and its label.
void buildToastPanel(engine::World& world);

// Shows the text of the language table's `key` as a toast of `world`, in
// the current language.
void showToast(const engine::Services& world, std::string_view key);

}  // namespace scenes
