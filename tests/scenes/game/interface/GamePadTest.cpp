#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/ui/PadControls.h"
#include "game/core/GameState.h"
#include "game/menus/GuideStep.h"
#include "game/player/LookJoystick.h"
#include "game/vehicles/Ship.h"
#include "tests/scenes/game/interface/PlayInterfaceFixture.h"
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"
#include "tests/support/VirtualPad.h"

// The play screen played with a game pad that SDL's virtual pad stands in
// for, its events fed to the engine as the window's loop feeds them.

namespace {

using namespace play_interface_test;
using testing_support::VirtualPad;

constexpr std::string_view kSandbox = "GameCanvas/SandboxPopup";
constexpr std::string_view kSettings = "GameCanvas/SettingPopup";
constexpr std::string_view kHighlight = "GameCanvas/PadFocus";

class GamePadSceneTest : public testing_support::PlayVehicleTest {
protected:
    // A button pressed and let go, a frame each.
    void Tap(SDL_GameControllerButton button) {
        pad.tap(button, [this] { Step(); });
    }
    VirtualPad pad{engine().input()};
};

TEST_F(GamePadSceneTest, TheSticksWalkAndLookAndTheTriggersFireAndPlace) {
    const engine::Vec3 start = PlayerPosition();
    const engine::Vec3 facing = PlayerForward();
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Simulate(1.0f);
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_GT(glm::dot(PlayerPosition() - start, facing), 1.0f) << "pushed away walks ahead";

    // A short push right turns the view right, as a stroke on the pad does.
    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    Step(5);
    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    Step();
    const float turned = glm::cross(facing, PlayerForward()).y;
    EXPECT_GT(turned, 0.1f) << "pushed right turns right";
    Step(5);
    EXPECT_FLOAT_EQ(glm::cross(facing, PlayerForward()).y, turned) << "let go, it stops";

    auto* look = Object(kLookPad)->getComponent<game::LookJoystick>();
    int fired = 0, ceased = 0, placed = 0;
    look->shootDownEvent.add([&] { ++fired; });
    look->shootUpEvent.add([&] { ++ceased; });
    look->gravyDownEvent.add([&] { ++placed; });
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    Step(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(ceased, 0);
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    Step(2);
    EXPECT_EQ(ceased, 1);
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f);
    Step(2);
    EXPECT_EQ(placed, 1);
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0f);
    Step();
}

TEST_F(GamePadSceneTest, BBoardsAShipThatTheShouldersRollAndABoosts) {
    game::Ship& ship = PlaceFighter();
    ASSERT_TRUE(Shows(kEnter));
    Tap(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(ship.driving);

    pad.setButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    Step(2);
    EXPECT_TRUE(ship.rotate_L);
    EXPECT_TRUE(ship.sprinting);
    pad.setButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    pad.setButton(SDL_CONTROLLER_BUTTON_A, false);
    Step(2);
    EXPECT_FALSE(ship.rotate_L);
    EXPECT_FALSE(ship.sprinting);
    pad.setButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    Step(2);
    EXPECT_TRUE(ship.rotate_R);
    pad.setButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    Step();

    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(ship.driving);
    EXPECT_TRUE(Player().activeSelf());
}

// The play screen alone, with the pad's focus read off its highlight.
class GamePadScreenTest : public PlayScreenTest {
protected:
    void Tap(SDL_GameControllerButton button) {
        pad.tap(button, [this] { Step(); });
    }
    std::string Focused() {
        const auto* controls = Object("GameCanvas")->getComponent<engine::PadControls>();
        const engine::GameObject* focus = controls ? controls->focused() : nullptr;
        return focus ? focus->name() : "";
    }
    VirtualPad pad{engine().input()};
};

// Y opens the picker with its first control in focus and the highlight over
// it; the d-pad walks the focus to a neighbour that way, and A presses it.
TEST_F(GamePadScreenTest, TheDpadWalksThePickersControlsAndAPressesTheFocus) {
    Build(false);
    EXPECT_FALSE(Shows(kHighlight));
    Tap(SDL_CONTROLLER_BUTTON_Y);
    ASSERT_TRUE(Shows(kSandbox));
    ASSERT_TRUE(Shows(kHighlight));
    Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const std::string first = Focused();
    ASSERT_FALSE(first.empty());

    const struct {
        SDL_GameControllerButton button;
        engine::Vec2 way;
    } moves[] = {{SDL_CONTROLLER_BUTTON_DPAD_DOWN, {0.0f, -1.0f}},
                 {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {1.0f, 0.0f}},
                 {SDL_CONTROLLER_BUTTON_DPAD_UP, {0.0f, 1.0f}},
                 {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-1.0f, 0.0f}}};
    for (const auto& move : moves) {
        const engine::Vec2 from = ScreenRect(kHighlight).center();
        Tap(move.button);
        const engine::Vec2 to = ScreenRect(kHighlight).center();
        EXPECT_GT(glm::dot(to - from, move.way), 0.0f) << Focused();
    }
    // From the close button at the top, down to the row of tabs and left
    // along it to the allies' tab.
    for (int i = 0; i < 4; ++i) {
        Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    }
    ASSERT_EQ(Focused(), "Close_Btn");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    for (int i = 0; i < 8 && Focused() != "Allies"; ++i) {
        Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    }
    ASSERT_EQ(Focused(), "Allies");
    const engine::UiRect tab = ScreenRect(Path(kPicker, "Allies"));
    EXPECT_NEAR(glm::distance(ScreenRect(kHighlight).center(), tab.center()), 0.0f, 1.0f);
    EXPECT_NEAR(ScreenRect(kHighlight).size.x, tab.size.x, 1.0f);
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(Shows(Path(kPicker, "AlliesPage")));
    EXPECT_TRUE(Shows(kSandbox));
    EXPECT_FALSE(Shows(kSettings)) << "Start is no click of the focus";
}

// Under the tutorial's mask a pad press is a press on its control and the
// mask takes it as it takes a finger: only the open control acts, and the
// focus can only reach what the hole leaves open.
TEST_F(GamePadScreenTest, UnderTheTutorialsMaskOnlyTheOpenControlTakesThePad) {
    Build(true);
    ASSERT_TRUE(Shows("GuideCanvas/GuideMask"));
    int fired = 0;
    ui_.characterLooked->shootDownEvent.add([&] { ++fired; });
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    Step(2);
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    Step();
    EXPECT_EQ(fired, 0);
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(Shows(kSettings));
    Tap(SDL_CONTROLLER_BUTTON_Y);
    ASSERT_TRUE(Shows(kSandbox));

    Click("GuideCanvas/Tip (1)/Tips_1");
    ASSERT_EQ(Tutorial().tip_Index, game::GuideStep::OpenPaperPage);
    EXPECT_EQ(Focused(), "Paper");
    for (const auto button : {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN}) {
        Tap(button);
        EXPECT_EQ(Focused(), "Paper") << "the hole leaves nothing else open";
    }
    // Y would close the picker, but the mask covers its close button.
    Tap(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(Shows(kSandbox));
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Tutorial().tip_Index, game::GuideStep::ChoosePaper);
    EXPECT_TRUE(Shows(Path(kPicker, "PaperPage")));
}

}  // namespace
