#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {
class MainMgr;
}

namespace scenes {

// The view and sound sliders and the vibration switch, each with its name
// on the left and bound to its stored setting, in `view` around its middle.
// `menu` is told when the volume changes; none in the play scene.
void settingsControls(engine::World& world, engine::RectTransform& view, game::MainMgr* menu);

}  // namespace scenes
