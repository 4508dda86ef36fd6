/*
 * Builds the settings rows and ties each control to a component that carries its change into the
 * game. The two sliders and the switch each get a ControlTool that knows which setting it stands
 * for, and the language row gets two buttons with a LanguageButton each. The listeners hold
 * handles and test them before each call, so a change that comes after the component is gone does
 * nothing. Positions are offsets from the middle of the view, worked out so that the controls
 * share one left edge.
 */
#include "scenes/SettingsControls.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/RowLayout.h"
#include "game/menus/ControlTool.h"
#include "game/menus/DesktopOnly.h"
#include "game/menus/LanguageButton.h"
#include "game/menus/MainMgr.h"
#include "scenes/Widgets.h"

namespace scenes {
namespace {

using engine::Vec2;

// The rows' heights from the top, and the buttons' row under them.
constexpr float kViewRow = 220.0f;
constexpr float kSoundRow = 80.0f;
constexpr float kVibrationRow = -60.0f;
constexpr float kLanguageRow = -200.0f;
constexpr float kButtonRow = -360.0f;
// Where the rows' controls begin, right of their names.
constexpr float kControlsLeft = -240.0f;

constexpr Vec2 kLanguageButton{260.0f, 90.0f};
constexpr float kLanguageGap = 20.0f;
// The language in use, brighter than the other as the picker's page on show.
constexpr engine::Color kChosen{0.22f, 0.45f, 0.78f, 1.0f};

constexpr Vec2 kButton{250.0f, 110.0f};
constexpr float kButtonGap = 30.0f;
constexpr int kRoomForButtons = 5;

// A settings row's name on the left of its control.
void settingName(engine::World& world, engine::RectTransform& view, float y, std::string key) {
    // The key names the object as well, so it is copied here and moved into the label only
    // afterwards. The box spans -680 to -320, which leaves 80 units before the controls begin at
    // -240.
    engine::RectTransform& label = element(world, key, view, {-500.0f, y}, {360.0f, 90.0f});
    localisedLabel(label, std::move(key), 48);
}

// `type` picks the setting the control stands for, and `menu` may be null. Callers keep the result
// as a handle, because the listeners that use it outlive the building.
game::ControlTool& bindControl(engine::GameObject& object, game::CONTROL_TYPE type,
                               game::MainMgr* menu) {
    auto& tool = object.addComponent<game::ControlTool>();
    tool.type = type;
    tool.main = menu;
    return tool;
}

// One language's button; its face brightens while the language is in use.
void languageButton(engine::World& world, engine::RectTransform& row, const std::string& name,
                    float x, std::string lan, std::string key, const NamedPress& press) {
    engine::RectTransform& face = buttonFace(world, name, row, {x, 0.0f}, kLanguageButton);
    // Built before the label, so that the bright cover lies over the face but under the text.
    engine::RectTransform& selected = fullPanel(world, "Selected", face);
    coloured(selected, kChosen).setRaycastTarget(false);
    localisedLabel(fullPanel(world, "Label", face), std::move(key), 40);

    auto& choice = face.gameObject().addComponent<game::LanguageButton>();
    choice.lan = std::move(lan);
    choice.selected = selected.gameObject();
    // buttonFace has just added the Button, so this lookup finds one.
    engine::Button& button = *face.gameObject().getComponent<engine::Button>();
    button.onClick.addSetup([choice = engine::Handle<game::LanguageButton>(choice)] {
        if (choice) {
            choice->Choose();
        }
    });
    // press(name) runs now, while building; the function it returns is what a click calls, added
    // after the choice of language.
    button.onClick.addSetup(press(name));
}

// 中文 / English, each in its own language. A phone's build speaks its
// channel's language, so the row is a desktop's only.
void languageChoice(engine::World& world, engine::RectTransform& view, const NamedPress& press) {
    // The row is centred across the view, so offsets inside it match the view's own. The name and
    // both buttons are its children, which lets one DesktopOnly cover them all.
    engine::RectTransform& row =
        element(world, "Language", view, {0.0f, kLanguageRow}, {1400.0f, kLanguageButton.y});
    row.gameObject().addComponent<game::DesktopOnly>();
    settingName(world, row, 0.0f, "language_name");
    // Centres from the left edge: -240 + 130 = -110 for the first button, then -110 + 260 + 20 =
    // 170 for the second.
    const float first = kControlsLeft + kLanguageButton.x * 0.5f;
    languageButton(world, row, "Chinese", first, "zh", "language_zh", press);
    languageButton(world, row, "English", first + kLanguageButton.x + kLanguageGap, "en",
                   "language_en", press);
}

}  // namespace

// The listeners come after the limits and the whole-number rule are set, so none of them hears the
// building itself as a change by the player.
void settingsControls(engine::World& world, engine::RectTransform& view, game::MainMgr* menu,
                      const NamedPress& press) {
    using game::CONTROL_TYPE;
    settingName(world, view, kViewRow, "view");
    // The slider is 600 wide, so a centre at 60 puts its left edge at 60 - 300 = -240, which is
    // kControlsLeft. A new width needs a new centre.
    engine::Slider& viewSlider = valueSlider(world, "View", view, {60.0f, kViewRow}, 0.0f, 10.0f);
    viewSlider.setWholeNumbers(true);
    engine::Handle<game::ControlTool> viewTool =
        bindControl(viewSlider.gameObject(), CONTROL_TYPE::VIEW, menu);

    settingName(world, view, kSoundRow, "sound");
    engine::Slider& soundSlider =
        valueSlider(world, "Sound", view, {60.0f, kSoundRow}, 0.0f, 100.0f);
    soundSlider.setWholeNumbers(true);
    engine::Handle<game::ControlTool> soundTool =
        bindControl(soundSlider.gameObject(), CONTROL_TYPE::SOUND, menu);

    settingName(world, view, kVibrationRow, "vibration");
    // Half the switch's width of 90 is added, to put its left edge on kControlsLeft.
    engine::Toggle& vibration =
        onOffSwitch(world, "Vibration", view, {kControlsLeft + 45.0f, kVibrationRow});
    engine::Handle<game::ControlTool> vibrationTool =
        bindControl(vibration.gameObject(), CONTROL_TYPE::VIBRATION, menu);

    languageChoice(world, view, press);

    // Each control writes its setting as it changes.
    viewSlider.onValueChanged.addSetup([viewTool](float) {
        if (viewTool) {
            viewTool->Update_View();
        }
    });
    soundSlider.onValueChanged.addSetup([soundTool](float) {
        if (soundTool) {
            soundTool->Update_Sound();
        }
    });
    vibration.onValueChanged.addSetup([vibrationTool](bool) {
        if (vibrationTool) {
            vibrationTool->Update_Vibration();
        }
    });
}

engine::RectTransform& settingsButtonRow(engine::World& world, engine::RectTransform& view) {
    // One button and its gap: 250 + 30 = 280.
    constexpr float spacing = kButton.x + kButtonGap;
    // The last button has no gap after it, so five take 280 * 5 - 30 = 1370.
    engine::RectTransform& row = element(world, "Buttons", view, {0.0f, kButtonRow},
                                         {spacing * kRoomForButtons - kButtonGap, kButton.y});
    row.gameObject().addComponent<engine::RowLayout>().spacing = spacing;
    return row;
}

engine::Button& settingsButton(engine::World& world, engine::RectTransform& row, std::string name,
                               std::string key) {
    return textButton(world, std::move(name), row, {0.0f, 0.0f}, kButton, std::move(key));
}

}  // namespace scenes
