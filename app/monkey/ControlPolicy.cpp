#include "app/monkey/ControlPolicy.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/menus/ButtonMgr.h"
#include "game/menus/GuideMask.h"
#include "scenes/game/interface/DesktopKeys.h"

namespace app {
namespace {

using engine::Key;

// The key the game reads outside the play scene's key bindings (besides
// the rare Delete): F9 shows the test panel.
constexpr Key kTestPanelKey = Key::F9;
// Of the play scene's keys, the ones that open the settings popup and the
// picker.
constexpr std::array kSettingsWays{Key::Escape, Key::Tab};

// The channel's exit button and the play scene's Quit end the run, which
// a monkey never asks for.
bool quits(const engine::GameObject& object) {
    const auto* channelButton = object.getComponent<game::ButtonMgr>();
    return (channelButton && channelButton->name == game::ButtonMgr::BTN::EXIT) ||
           object.name() == "SettingQuit";
}

// The controls that write the settings store or lead to one that does, by
// the names the scene set-up gives them: the settings popups and their
// openers (names starting "Setting"), the picker and its button, the test
// panel's data buttons, the menu's way into the play scene and its
// language and log-off buttons. The tutorial's welcome too, whose panel
// covers the screen until it is pressed away.
bool writesSettings(const engine::GameObject& control) {
    static constexpr std::array<std::string_view, 7> kOwnNames{
        "Sandbox_Btn", "ClearData", "Reload", "Play", "Map1", "LANG", "LOGOFF"};
    if (std::find(kOwnNames.begin(), kOwnNames.end(), control.name()) != kOwnNames.end()) {
        return true;
    }
    for (const engine::Transform* node = &control.transform(); node; node = node->parent()) {
        const std::string& name = node->gameObject().name();
        if (name.starts_with("Setting") || name == "SandboxPopup" || name == "GuideCanvas") {
            return true;
        }
    }
    return false;
}

void addOnce(std::vector<Key>& keys, Key key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        keys.push_back(key);
    }
}

// The sort order of the canvas of the tutorial's mask while the mask is up,
// or none. The mask leaves one control open and the monkey follows it,
// whatever its focus, for nothing else under the mask can be reached.
std::optional<int32_t> tutorialMaskOrder(const engine::World& world) {
    for (const engine::GameObject* root : world.roots()) {
        for (const game::GuideMask* mask : root->getComponentsInChildren<game::GuideMask>()) {
            const auto* canvas = root->getComponent<engine::Canvas>();
            if (mask->isActiveAndEnabled() && canvas) {
                return canvas->sortOrder();
            }
        }
    }
    return std::nullopt;
}

// Whether the control lies under (or on) the canvas at `order`.
bool beneath(const ScreenControl& control, int32_t order) {
    const engine::GameObject* root = control.canvas.get();
    const auto* canvas = root ? root->getComponent<engine::Canvas>() : nullptr;
    return canvas && canvas->sortOrder() <= order;
}

}  // namespace

void ControlPolicy::filter(std::vector<ScreenControl>& controls, const engine::World& world) const {
    const bool everything = focus_ == MonkeyFocus::Everything;
    const std::optional<int32_t> maskOrder = everything ? std::nullopt : tutorialMaskOrder(world);
    std::erase_if(controls, [&](const ScreenControl& control) {
        const engine::GameObject* object = control.object.get();
        if (!object || quits(*object)) {
            return true;
        }
        return !everything && !writesSettings(*object) &&
               !(maskOrder && beneath(control, *maskOrder));
    });
}

bool ControlPolicy::isRare(const ScreenControl& control) const {
    static constexpr std::array<std::string_view, 4> kWipers{"Erase", "ClearData", "Reload",
                                                             "LOGOFF"};
    const engine::GameObject* object = control.object.get();
    return focus_ == MonkeyFocus::Everything && object &&
           std::find(kWipers.begin(), kWipers.end(), object->name()) != kWipers.end();
}

std::vector<Key> ControlPolicy::keys(const engine::World& world) const {
    std::vector<Key> keys{kTestPanelKey};
    if (focus_ == MonkeyFocus::Settings) {
        for (const Key key : kSettingsWays) {
            addOnce(keys, key);
        }
        return keys;
    }
    for (const engine::GameObject* root : world.roots()) {
        for (const scenes::DesktopKeys* desktop :
             root->getComponentsInChildren<scenes::DesktopKeys>()) {
            for (const scenes::DesktopKeys::Binding& binding : desktop->bindings) {
                addOnce(keys, binding.key);
            }
        }
    }
    return keys;
}

}  // namespace app
