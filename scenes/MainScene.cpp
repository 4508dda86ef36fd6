/*
 * Builds the menu scene: three full-screen views on one canvas, with one MainMgr that receives
 * presses by button name. The manager is made before the views, because their buttons capture a
 * handle to it, and it is then given the views, the sounds and the guide hint. The channel's
 * buttons and the age badge work differently: each carries a ButtonMgr told which button it is.
 * Pad support is added once the whole canvas stands.
 */
#include "scenes/MainScene.h"

#include <array>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/image/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PadControls.h"
#include "engine/ui/RowLayout.h"
#include "game/menus/ButtonMgr.h"
#include "game/menus/MainMgr.h"
#include "game/services/LocalizationManager.h"
#include "game/services/SoundBank.h"
#include "scenes/SettingsControls.h"
#include "scenes/ToastPanel.h"
#include "scenes/Widgets.h"
#include "scenes/game/ContentRefusal.h"

namespace scenes {
namespace {

using BTN = game::ButtonMgr::BTN;
using engine::Vec2;

constexpr engine::Color kBackground{0.04f, 0.06f, 0.14f, 0.85f};
constexpr engine::Color kHint{0.95f, 0.7f, 0.2f, 1.0f};
// Dark text on the orange tag: white on it reads at a contrast of under 2:1,
// this deep blue at about 10:1.
constexpr engine::Color kHintText{0.04f, 0.06f, 0.14f, 1.0f};
constexpr engine::Color kBadge{0.3f, 0.3f, 0.35f, 1.0f};
constexpr Vec2 kMenuButton{460.0f, 120.0f};
// Wide enough for the longest text of a channel's button, the reward's, on
// two lines; five of them fit the row, more than any channel shows.
constexpr Vec2 kRowButton{300.0f, 100.0f};
// Counted from centre to centre, this leaves 20 between buttons 300 wide. Five of them span 4 *
// 320 + 300 = 1580 of the row's 1900.
constexpr float kRowSpacing = 320.0f;

// The buttons that exist on some channels only.
struct ChannelButton {
    BTN name;
    const char* object;
    const char* key;
};
constexpr std::array kChannelButtons{
    ChannelButton{BTN::REWARD, "REWARD", "reward"},
    ChannelButton{BTN::MOREGAME, "MOREGAME", "more_game"},
    ChannelButton{BTN::YINSI, "YINSI", "privacy"},
    ChannelButton{BTN::KEFU, "KEFU", "service"},
    ChannelButton{BTN::EXIT, "EXIT", "exit"},
    ChannelButton{BTN::LANG, "LANG", "language"},
    ChannelButton{BTN::LOGOFF, "LOGOFF", "log_off"},
};

// A press of the named button, handled by MainMgr.
NamedPress menuPress(game::MainMgr& menu) {
    // Works in two steps: the outer function takes a button's name and returns the callback for
    // that button. The callback owns copies of the name and the handle, so it may outlive the
    // caller's string, and it does nothing once the handle is empty.
    return [menu = engine::Handle<game::MainMgr>(menu)](const std::string& name) {
        return [menu, name] {
            if (menu) {
                menu->Button_Click(name);
            }
        };
    };
}

// A button whose press MainMgr handles by the button's name.
void menuButton(engine::World& world, engine::RectTransform& parent, const std::string& name,
                Vec2 position, Vec2 size, std::string key, game::MainMgr& menu) {
    engine::Button& button = textButton(world, name, parent, position, size, std::move(key));
    button.onClick.addSetup(menuPress(menu)(name));
}

// The channel's buttons, centred along the bottom whichever of them show.
void channelButtons(engine::World& world, engine::RectTransform& view) {
    engine::RectTransform& row =
        element(world, "ChannelButtons", view, {0.0f, -440.0f}, {1900.0f, kRowButton.y});
    row.gameObject().addComponent<engine::RowLayout>().spacing = kRowSpacing;
    for (const ChannelButton& entry : kChannelButtons) {
        engine::Button& button =
            textButton(world, entry.object, row, {0.0f, 0.0f}, kRowButton, entry.key, 28);
        // Each button is told its identity through the manager's name. Only the reward button also
        // gets a press here.
        auto& manager = button.gameObject().addComponent<game::ButtonMgr>();
        manager.name = entry.name;
        // The reward button plays the rewarded video.
        if (entry.name == BTN::REWARD) {
            // The callback holds the ButtonMgr of its own button through a handle, which is
            // checked at each press.
            button.onClick.addSetup([reward = engine::Handle<game::ButtonMgr>(manager)] {
                if (reward) {
                    reward->clickReward();
                }
            });
        }
    }
}

// The age-rating badge: a picture of the rating, or the 18+ text.
void ageBadge(engine::World& world, engine::RectTransform& view) {
    engine::RectTransform& badge = element(world, "AGE", view, {840.0f, 420.0f}, {180.0f, 180.0f});
    coloured(badge, kBadge);
    badge.gameObject().addComponent<engine::Button>();
    // Untinted, so the rating's own colours show.
    coloured(fullPanel(world, "img", badge), engine::Color(1.0f)).setRaycastTarget(false);
    localisedLabel(fullPanel(world, "Text", badge), "age_adult", 64);
    badge.gameObject().addComponent<game::ButtonMgr>().name = BTN::AGE;
}

engine::GameObject& mainView(engine::World& world, engine::RectTransform& canvas,
                             game::MainMgr& menu) {
    engine::RectTransform& view = fullPanel(world, "MainView", canvas);
    localisedLabel(element(world, "Title", view, {0.0f, 300.0f}, {1400.0f, 160.0f}), "title", 110);
    menuButton(world, view, "Play", {0.0f, 60.0f}, kMenuButton, "play", menu);
    menuButton(world, view, "Setting", {0.0f, -110.0f}, kMenuButton, "setting", menu);

    // The tag spans x 220 to 440 and y 88 to 152, so it overlaps the upper right corner of Play,
    // which reaches x 230 and y 120. With raycasts off, the tag's own image does not take presses
    // meant for that corner.
    engine::RectTransform& hint = element(world, "Guide", view, {330.0f, 120.0f}, {220.0f, 64.0f});
    coloured(hint, kHint).setRaycastTarget(false);
    localisedLabel(fullPanel(world, "Label", hint), "guide_hint", 32).setColor(kHintText);
    menu.guide = &hint.gameObject();

    channelButtons(world, view);
    ageBadge(world, view);
    return view.gameObject();
}

// "Map1": the world's picture with its name across the bottom.
void mapButton(engine::World& world, engine::RectTransform& view, game::MainMgr& menu) {
    engine::RectTransform& rect = element(world, "Map1", view, {0.0f, 0.0f}, {640.0f, 420.0f});
    coloured(rect, kBadge);
    // The picture fills y -130 to 190 and the label below it -205 to -135, so both stay inside the
    // button's -210 to 210 without touching.
    engine::RectTransform& frame = element(world, "Picture", rect, {0.0f, 30.0f}, {600.0f, 320.0f});
    engine::Image& picture = coloured(frame, engine::Color(1.0f));
    picture.setSprite(engine::SpriteLibrary::load("Sprites/Maps/Map1"));
    picture.setPreserveAspect(true);
    // A press on the picture has to land on Map1 behind it, which is the object that has the
    // Button.
    picture.setRaycastTarget(false);
    localisedLabel(element(world, "Label", rect, {0.0f, -170.0f}, {600.0f, 70.0f}), "map1", 44);
    rect.gameObject().addComponent<engine::Button>().onClick.addSetup(
        [menu = engine::Handle<game::MainMgr>(menu)] {
            if (menu) {
                menu->Button_Click("Map1");
            }
        });
}

engine::GameObject& mapView(engine::World& world, engine::RectTransform& canvas,
                            game::MainMgr& menu) {
    engine::RectTransform& view = fullPanel(world, "MapView", canvas);
    localisedLabel(element(world, "Title", view, {0.0f, 380.0f}, {1200.0f, 120.0f}), "map_title",
                   80);
    mapButton(world, view, menu);
    menuButton(world, view, "MapClose", {0.0f, -380.0f}, kMenuButton, "close", menu);
    return view.gameObject();
}

engine::GameObject& settingView(engine::World& world, engine::RectTransform& canvas,
                                game::MainMgr& menu) {
    engine::RectTransform& view = fullPanel(world, "SettingView", canvas);
    localisedLabel(element(world, "Title", view, {0.0f, 380.0f}, {1200.0f, 120.0f}), "setting", 80);
    // One press maker serves the whole view: the shared settings controls get it to name their own
    // buttons, and the close button below uses it directly.
    const NamedPress press = menuPress(menu);
    settingsControls(world, view, &menu, press);
    engine::RectTransform& buttons = settingsButtonRow(world, view);
    settingsButton(world, buttons, "SettingClose", "close").onClick.addSetup(press("SettingClose"));
    return view.gameObject();
}

void menuSounds(engine::World& world, game::MainMgr& menu) {
    // The clips are read from the bank here, so the bank has to exist before this scene is built.
    const game::SoundBank& sounds = game::SoundBank::Instance();
    engine::GameObject& music = world.createObject("BGM");
    auto& musicPlayer = music.addComponent<engine::SoundPlayer>();
    musicPlayer.setClip(sounds.menuMusic);
    // The music is set to loop but not started here; the player is only handed to the menu.
    musicPlayer.setLoop(true);
    menu.audio_BGM = musicPlayer;

    // The click player gets no clip of its own. The clip goes to the menu separately, as
    // clip_Click.
    auto& clickPlayer = world.createObject("Click").addComponent<engine::SoundPlayer>();
    menu.audio_Click = clickPlayer;
    menu.clip_Click = sounds.click;
}

}  // namespace

engine::SceneDefinition mainScene() {
    engine::SceneDefinition scene;
    scene.name = "Main";
    // Nothing is made when the scene is described, only when this function runs. It captures
    // nothing, so the definition can be kept and built from more than once. The preparation
    // argument is not used.
    scene.build = [](engine::World& world, engine::ScenePreparation*) {
        // The language stored at the advisory (or by the language button) holds here.
        game::LocalizationManager::ResetInstance(world);
        menuCamera(world);
        buildToastPanel(world);

        engine::RectTransform& canvas = screenCanvas(world, "Canvas");
        coloured(fullPanel(world, "Background", canvas), kBackground).setRaycastTarget(false);
        auto& menu = world.createObject("MainMgr").addComponent<game::MainMgr>();
        menuSounds(world, menu);
        // The elements of a braced list are evaluated from left to right, so the views are created
        // in this order as well as stored in it: main, map, settings. Keep the order when adding a
        // view, since the menu sees them only by their place in the list.
        menu.views = {&mainView(world, canvas, menu), &mapView(world, canvas, menu),
                      &settingView(world, canvas, menu)};
        tellWhyThePlaySceneDidNotOpen(world);
        // A game pad walks the menu with its d-pad and presses with A.
        canvas.gameObject().addComponent<engine::FocusScope>();
        auto& pad = canvas.gameObject().addComponent<engine::PadControls>();
        pad.highlight = padHighlight(world, canvas);
    };
    return scene;
}

}  // namespace scenes
