/*
 * Builds the settings and death popups on top of popupWindow, which supplies the backdrop, the
 * title and the hidden start. Contents go into the inner window, while the handle kept in `ui` is
 * that of its parent. Clicks reach the game through copies of ui.hub and ui.layoutEditor, so both
 * have to be filled before these builders run.
 */
#include "scenes/game/interface/PlayPopups.h"

#include <string>

#include "engine/scene/World.h"
#include "game/hud/LayoutEditor.h"
#include "game/menus/DesktopOnly.h"
#include "scenes/SettingsControls.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/HubCalls.h"
#include "scenes/game/interface/PlayInterface.h"
#include "scenes/game/interface/PlayWidgets.h"
#include "scenes/game/interface/SlotPopups.h"

namespace scenes {

void buildSettingsPopup(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    engine::RectTransform& window =
        popupWindow(world, "SettingPopup", canvas, {1400.0f, 900.0f}, "setting_title");
    settingsControls(world, window, nullptr,
                     [hub = ui.hub](const std::string& name) { return hubButton(hub, name); });

    engine::RectTransform& buttons = settingsButtonRow(world, window);
    engine::Button& close = settingsButton(world, buttons, "SettingClose", "close");
    close.onClick.addSetup(hubButton(ui.hub, "SettingClose"));
    ui.settingCloseButton = close.gameObject().getComponent<engine::RectTransform>();
    settingsButton(world, buttons, "SettingSlots", "slots").onClick.addSetup(openSlotPanel(ui.hub));
    // Home as after death, through the loader.
    settingsButton(world, buttons, "SettingHome", "home")
        .onClick.addSetup(hubButton(ui.hub, "Home"));
    // Closes the settings for the layout mode over the controls.
    engine::Button& layout = settingsButton(world, buttons, "SettingLayout", "layout");
    layout.onClick.addSetup(hubButton(ui.hub, "SettingClose"));
    // The handle is tested at each click, so without a living editor the button still closes the
    // settings and does nothing more.
    layout.onClick.addSetup([editor = ui.layoutEditor] {
        if (editor) {
            editor->Begin();
        }
    });
    engine::Button& quit = settingsButton(world, buttons, "SettingQuit", "exit");
    quit.onClick.addSetup(hubButton(ui.hub, "Quit"));
    quit.gameObject().addComponent<game::DesktopOnly>();
    // The parent is the full-screen backdrop. Hiding just the window would leave the screen dark
    // and the controls under it out of reach.
    ui.settingsPopup = window.parentRect()->gameObject();
}

void buildDeathPopup(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    engine::RectTransform& window =
        popupWindow(world, "DeathPopup", canvas, {1000.0f, 600.0f}, "you_died");
    localisedLabel(element(world, "Hint", window, {0.0f, 110.0f}, {900.0f, 60.0f}), "death_hint",
                   36);
    // A 200 button centred at -80 spans -180 to 20, below the hint, which ends at 80. Its caption
    // reaches down to -224, inside the window's lower edge at -300.
    ui.respawnButton =
        iconButton(world, "Respawn", window, {-200.0f, -80.0f}, 200.0f, "Sprites/Buttons/Respawn",
                   "respawn", hubButton(ui.hub, "Respawn"));
    ui.homeButton = iconButton(world, "Home", window, {200.0f, -80.0f}, 200.0f,
                               "Sprites/Buttons/Home", "home", hubButton(ui.hub, "Home"));
    ui.deathPopup = window.parentRect()->gameObject();
}

}  // namespace scenes
