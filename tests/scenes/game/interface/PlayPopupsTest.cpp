#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/core/GameState.h"
#include "game/hud/GameCanvas.h"
#include "game/menus/GuideStep.h"
#include "game/player/LookJoystick.h"
#include "tests/scenes/game/interface/PlayInterfaceFixture.h"
#include "tests/support/PhoneHost.h"

// The hub and the tutorial at work on the play screen: popups open and
// close by their buttons and keys, and the tutorial's mask holds the keys
// as it holds the fingers.

namespace {

using namespace play_interface_test;

constexpr std::string_view kSettings = "GameCanvas/SettingPopup";
constexpr std::string_view kSandbox = "GameCanvas/SandboxPopup";

class PlayPopupsTest : public PlayScreenTest {};

TEST_F(PlayPopupsTest, ThePlayScreenStartsWithTheCharactersControlsAndNoPopup) {
    Build(false);
    EXPECT_TRUE(Shows(kCharacter));
    EXPECT_FALSE(Shows(kShip));
    EXPECT_FALSE(Shows("GameCanvas/TurretControls"));
    for (std::string_view popup :
         {kSettings, kSandbox, std::string_view("GameCanvas/DeathPopup")}) {
        EXPECT_FALSE(Shows(popup)) << popup;
    }
    EXPECT_FALSE(Shows("GuideCanvas/GuideMask"));
}

TEST_F(PlayPopupsTest, EachPopupOpensAndClosesByItsButtonsAndItsKey) {
    Build(false);
    Click(Path(kCharacter, "Setting"));
    EXPECT_TRUE(Shows(kSettings));
    Click(Path(kSettings, "Window/Buttons/SettingClose"));
    EXPECT_FALSE(Shows(kSettings));

    Click(Path(kCharacter, "Sandbox_Btn"));
    ASSERT_TRUE(Shows(kSandbox));
    EXPECT_TRUE(Shows(Path(kPicker, "PaperPage")));
    Click(Path(kPicker, "Allies"));
    EXPECT_TRUE(Shows(Path(kPicker, "AlliesPage")));
    EXPECT_FALSE(Shows(Path(kPicker, "PaperPage")));
    Click(Path(kPicker, "Close_Btn"));
    EXPECT_FALSE(Shows(kSandbox));

    TypeKey(Key::Escape);
    EXPECT_TRUE(Shows(kSettings));
    TypeKey(Key::Escape);
    EXPECT_FALSE(Shows(kSettings));
    TypeKey(Key::Tab);
    EXPECT_TRUE(Shows(kSandbox));
    TypeKey(Key::Tab);
    EXPECT_FALSE(Shows(kSandbox));
}

// The death popup, opened as the character's death opens it, leaves the
// play scene through the loader either way.
TEST_F(PlayPopupsTest, TheDeathPopupsButtonsChooseTheSceneToLoad) {
    Build(false);
    for (const auto& [button, scene] : {std::pair{"Respawn", "Game"}, std::pair{"Home", "Main"}}) {
        ui_.hub->Open_Popup(game::GAME_POPUPS::DEATH);
        Step();
        ASSERT_TRUE(Shows("GameCanvas/DeathPopup"));
        Click(std::string("GameCanvas/DeathPopup/Window/") + button);
        EXPECT_EQ(engine().store().getString("Scene", "<none>"), scene) << button;
    }
}

// A phone's app is left through the host and speaks its channel's
// language: its settings have Close, the saves, Home and Layout only, side
// by side in the middle.
TEST_F(PlayPopupsTest, OnAPhoneTheSettingsHaveNoQuitAndNoLanguageChoice) {
    engine().setHost(std::make_unique<testing_support::PhoneHost>());
    Build(false);
    Click(Path(kCharacter, "Setting"));
    ASSERT_TRUE(Shows(kSettings));
    EXPECT_FALSE(Shows(Path(kSettings, "Window/Buttons/SettingQuit")));
    EXPECT_FALSE(Shows(Path(kSettings, "Window/Language")));
    std::vector<float> centres;
    for (const char* button : {"SettingClose", "SettingSlots", "SettingHome", "SettingLayout"}) {
        centres.push_back(
            ScreenRect(Path(kSettings, std::string("Window/Buttons/") + button)).center().x);
    }
    EXPECT_TRUE(std::is_sorted(centres.begin(), centres.end()));
    EXPECT_NEAR((centres.front() + centres.back()) * 0.5f, engine().screenSize().x * 0.5f, 0.5f);
}

// At the first step only the sandbox button is open: its key opens the
// picker, another control's key does nothing, nor does the mouse on the
// look pad.
TEST_F(PlayPopupsTest, UnderTheTutorialsMaskOnlyTheOpenControlsKeyActs) {
    Build(true);
    ASSERT_TRUE(Shows("GuideCanvas/GuideMask"));
    int fired = 0;
    ui_.characterLooked->shootDownEvent.add([&] { ++fired; });
    Click(Path(kCharacter, "CharacterLook"));
    EXPECT_EQ(fired, 0);
    TypeKey(Key::Escape);
    EXPECT_FALSE(Shows(kSettings));
    TypeKey(Key::Tab);
    EXPECT_TRUE(Shows(kSandbox));
    EXPECT_EQ(Tutorial().tip_Index, game::GuideStep::ReadWelcome);
    EXPECT_TRUE(Shows("GuideCanvas/Tip (1)"));
}

// The first steps of the tutorial, pressed by finger where the hole is: the
// controls report to the tutorial by their names.
TEST_F(PlayPopupsTest, TheTutorialsFirstStepsFollowTheControlsItNames) {
    Build(true);
    Click(Path(kCharacter, "Sandbox_Btn"));
    EXPECT_TRUE(Shows(kSandbox));
    EXPECT_EQ(Tutorial().tip_Index, game::GuideStep::ReadWelcome);
    Click("GuideCanvas/Tip (1)/Tips_1");
    EXPECT_EQ(Tutorial().tip_Index, game::GuideStep::OpenPaperPage);
    EXPECT_TRUE(Shows("GuideCanvas/GuideMask"));
    EXPECT_TRUE(Shows("GuideCanvas/Tip (2)"));
    // Outside the hole the mask takes the touch.
    Click(Path(kPicker, "Allies"));
    EXPECT_FALSE(Shows(Path(kPicker, "AlliesPage")));
    Click(Path(kPicker, "Paper"));
    EXPECT_EQ(Tutorial().tip_Index, game::GuideStep::ChoosePaper);
    EXPECT_TRUE(Shows(Path(kPicker, "PaperPage")));
}

}  // namespace
