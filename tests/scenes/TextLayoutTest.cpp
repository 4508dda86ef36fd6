#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/hud/GameCanvas.h"
#include "game/sandbox/PickerLists.h"
#include "scenes/GameScenes.h"
#include "scenes/game/Catalogue.h"
#include "tests/scenes/game/interface/PlayInterfaceFixture.h"
#include "tests/support/TextLayout.h"

// Every text of the menus and of the play screen lies inside what it is
// written on, clear of the edges of everything drawn around it, in both
// languages and on a large and a small window.

namespace {

using play_interface_test::kCharacter;
using play_interface_test::kPicker;
using play_interface_test::Path;

// In canvas units of the 1920x1080 layout: 4 pixels of a 1280x720 window.
constexpr float kMargin = 6.0f;

struct Screen {
    const char* language;
    engine::Vec2 size;
};
constexpr Screen kScreens[] = {
    {"zh", {1920.0f, 1080.0f}},
    {"en", {1920.0f, 1080.0f}},
    {"zh", {1280.0f, 720.0f}},
    {"en", {1280.0f, 720.0f}},
};

std::string Named(const Screen& screen) {
    return std::string(screen.language) + " at " + std::to_string(int(screen.size.x)) + "x" +
           std::to_string(int(screen.size.y));
}

void ExpectFit(engine::UiSystem& ui, engine::GameObject* panel) {
    if (!panel) {
        return;
    }
    std::string faults;
    for (const std::string& fault : testing_support::TextLayoutFaults(ui, *panel, kMargin)) {
        faults += "\n  " + fault;
    }
    EXPECT_EQ(faults, "") << panel->name();
}

// The menus from a plain launch on a channel, as a player reaches them.
class MenuTextLayoutTest : public testing_support::SceneTest {
protected:
    void Launch(const Screen& screen, const char* channel) {
        RestartEngine();
        engine().setScreenSize(screen.size);
        engine().store().setString("lang", screen.language);
        scenes::registerScenes(scenes());
        scenes::startGame(scenes(), world());
        game::Constant::instance.in(world().services())->sChannel = channel;
        Step();
    }

    void ExpectTextsFit(std::string_view panel) { ExpectFit(engine().ui(), Object(panel)); }
};

// The channels between them show every channel's button.
TEST_F(MenuTextLayoutTest, TheAdvisoryTheMenuItsSettingsAndTheMapView) {
    for (const Screen& screen : kScreens) {
        for (const char* channel : {"xiaomi", "oppo", "hw", "hwiaa"}) {
            SCOPED_TRACE(Named(screen) + " on " + channel);
            Launch(screen, channel);
            ASSERT_EQ(scenes().activeSceneName(), "Health");
            ExpectTextsFit("HealthCanvas/Advisory");
            Simulate(3.1f);
            ASSERT_EQ(scenes().activeSceneName(), "Main");
            Step();
            ExpectTextsFit("Canvas/MainView");
            Click("Canvas/MainView/Setting");
            ExpectTextsFit("Canvas/SettingView");
            Click("Canvas/SettingView/Buttons/SettingClose");
            Click("Canvas/MainView/Play");
            ExpectTextsFit("Canvas/MapView");
        }
    }
}

class PlayTextLayoutTest : public play_interface_test::PlayScreenTest {
protected:
    void Open(const Screen& screen) {
        RestartEngine();
        engine().setScreenSize(screen.size);
        engine().store().setString("lang", screen.language);
        Build(false);
    }

    void ExpectTextsFit(std::string_view panel) { ExpectFit(engine().ui(), Object(panel)); }
};

// Every entry's name on the small entries of the favourites and the recent
// page, and the notes of those pages when they list nothing.
std::string EveryEntry() {
    std::string names;
    for (int kind = 0; kind <= static_cast<int>(game::ITEM_TYPE::OTHERS); ++kind) {
        for (size_t i = 0; i < scenes::units(static_cast<game::ITEM_TYPE>(kind)).size(); ++i) {
            names +=
                game::EntryName(static_cast<game::ITEM_TYPE>(kind), static_cast<int32_t>(i)) + ",";
        }
    }
    return names;
}

TEST_F(PlayTextLayoutTest, TheControlsThePopupsAndEveryPageOfThePicker) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(Named(screen));
        Open(screen);
        engine().store().setString(game::kFavouritesKey, EveryEntry());
        engine().store().setString(game::kRecentKey, EveryEntry());
        ExpectTextsFit(kCharacter);
        ShowOnly(ui_.shipControls);
        ExpectTextsFit("GameCanvas/ShipControls");
        ShowOnly(ui_.turretControls);
        ExpectTextsFit("GameCanvas/TurretControls");
        ShowOnly(ui_.characterControls);

        Click(Path(kCharacter, "Setting"));
        ExpectTextsFit("GameCanvas/SettingPopup");
        Click("GameCanvas/SettingPopup/Window/Buttons/SettingClose");

        Click(Path(kCharacter, "Sandbox_Btn"));
        for (const char* page : {"Paper", "Enemies", "Allies", "Ships", "Construction", "Syringes",
                                 "Others", "Favourites", "Recent"}) {
            SCOPED_TRACE(page);
            Click(Path(kPicker, page));
            ExpectTextsFit("GameCanvas/SandboxPopup");
        }
        engine().store().deleteAll();
        for (const char* page : {"Favourites", "Recent"}) {
            SCOPED_TRACE(std::string(page) + " with nothing listed");
            Click(Path(kPicker, page));
            ASSERT_TRUE(Shows(Path(kPicker, std::string(page) + "Page/Empty")));
            ExpectTextsFit("GameCanvas/SandboxPopup");
        }
        Click(Path(kPicker, "Close_Btn"));

        // As the character's death opens it.
        ui_.hub->Open_Popup(game::GAME_POPUPS::DEATH);
        Step();
        ExpectTextsFit("GameCanvas/DeathPopup");
    }
}

}  // namespace
