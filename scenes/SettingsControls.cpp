/*
 * Lays out three rows, each a translated name beside a control, and puts a ControlTool on every
 * control's own object to connect it to its setting. The listeners are attached last, after the
 * ranges and whole-number steps, so a value change during the set-up does not reach a tool through
 * them.
 */
#include "scenes/SettingsControls.h"

#include <string>

#include "engine/scene/World.h"
#include "game/menus/ControlTool.h"
#include "game/menus/MainMgr.h"
#include "scenes/Widgets.h"

namespace scenes {
namespace {

// A settings row's name on the left of its control.
void settingName(engine::World& world, engine::RectTransform& view, float y, std::string key) {
    // The key doubles as the object's name, so this call takes a copy and only the last use moves
    // it.
    engine::RectTransform& label = element(world, key, view, {-500.0f, y}, {360.0f, 90.0f});
    localisedLabel(label, std::move(key), 48);
}

// Stores `menu` as it comes, null included, and returns the tool so that the caller can keep a
// handle to it for the listeners.
game::ControlTool& bindControl(engine::GameObject& object, game::CONTROL_TYPE type,
                               game::MainMgr* menu) {
    auto& tool = object.addComponent<game::ControlTool>();
    tool.type = type;
    tool.main = menu;
    return tool;
}

}  // namespace

void settingsControls(engine::World& world, engine::RectTransform& view, game::MainMgr* menu) {
    using game::CONTROL_TYPE;
    settingName(world, view, 180.0f, "view");
    engine::Slider& viewSlider = valueSlider(world, "View", view, {60.0f, 180.0f}, 0.0f, 10.0f);
    viewSlider.setWholeNumbers(true);
    engine::Handle<game::ControlTool> viewTool =
        bindControl(viewSlider.gameObject(), CONTROL_TYPE::VIEW, menu);

    settingName(world, view, 30.0f, "sound");
    // The same 0 to 100 scale that StoredLoudness divides by 100.
    engine::Slider& soundSlider = valueSlider(world, "Sound", view, {60.0f, 30.0f}, 0.0f, 100.0f);
    soundSlider.setWholeNumbers(true);
    engine::Handle<game::ControlTool> soundTool =
        bindControl(soundSlider.gameObject(), CONTROL_TYPE::SOUND, menu);

    settingName(world, view, -120.0f, "vibration");
    // The switch is 90 wide, so its left edge is at -195 - 45 = -240, in line with the sliders at
    // 60 - 300.
    engine::Toggle& vibration = onOffSwitch(world, "Vibration", view, {-195.0f, -120.0f});
    engine::Handle<game::ControlTool> vibrationTool =
        bindControl(vibration.gameObject(), CONTROL_TYPE::VIBRATION, menu);

    // Each control writes its setting as it changes.
    viewSlider.onValueChanged.addPersistentListener([viewTool](float) {
        if (viewTool) {
            viewTool->Update_View();
        }
    });
    // The new value in the argument is dropped; the tool is called without it.
    soundSlider.onValueChanged.addPersistentListener([soundTool](float) {
        if (soundTool) {
            soundTool->Update_Sound();
        }
    });
    vibration.onValueChanged.addPersistentListener([vibrationTool](bool) {
        if (vibrationTool) {
            vibrationTool->Update_Vibration();
        }
    });
}

}  // namespace scenes
