#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace scenes {

struct PlayInterface;

// The play scene's popups on `canvas`, each hidden until the hub opens it;
// they fill their handles in `ui` and reach the hub and the tutorial
// through it.

// The settings' rows, and under them "SettingClose", "SettingHome" (to the
// menu through the loader) and, on desktop, "SettingQuit" (ends the run).
void buildSettingsPopup(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui);
// "Respawn" and "Home".
void buildDeathPopup(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui);

}  // namespace scenes
