#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualPad.h"

// A standard pad through SDL's game controller mapping: what each of its
// controls becomes for the game.

namespace testing_support {
namespace {

using engine::Input;
using engine::Key;
using engine::PadButton;
using engine::Vec2;

class PadInputTest : public EngineTest {
protected:
    Input& input() { return engine().input(); }
    // Whether a frame begun now sees the button go down, as the game reads it.
    bool WentDown(PadButton button) {
        input().beginFrame(0.0f);
        const bool down = input().padButtonWentDown(button);
        input().endFrame();
        return down;
    }
    VirtualPad pad{engine().input()};
};

TEST_F(PadInputTest, EveryButtonGoesDownOnceAndUpAgain) {
    const std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    };
    ASSERT_TRUE(pad.plugged());
    for (const auto& [sdlButton, button] : buttons) {
        pad.setButton(sdlButton, true);
        EXPECT_TRUE(WentDown(button)) << static_cast<int>(button);
        EXPECT_FALSE(WentDown(button)) << static_cast<int>(button);
        EXPECT_TRUE(input().isPadButtonDown(button)) << static_cast<int>(button);
        pad.setButton(sdlButton, false);
        EXPECT_FALSE(input().isPadButtonDown(button)) << static_cast<int>(button);
    }
}

// A trigger is pressed past half-way, and moving while pulled is no new press.
TEST_F(PadInputTest, TriggersPressPastHalfWay) {
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
    EXPECT_FALSE(input().isPadButtonDown(PadButton::RightTrigger));
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6f);
    EXPECT_TRUE(WentDown(PadButton::RightTrigger));
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    EXPECT_FALSE(WentDown(PadButton::RightTrigger));
    EXPECT_TRUE(input().isPadButtonDown(PadButton::RightTrigger));
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f);
    EXPECT_TRUE(input().isPadButtonDown(PadButton::LeftTrigger));
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    EXPECT_FALSE(input().isPadButtonDown(PadButton::RightTrigger));
}

// The right stick looks, pushed away is up; a touch of it is noise.
TEST_F(PadInputTest, TheRightStickLooksPastItsDeadZone) {
    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 3000);
    EXPECT_EQ(input().lookStick(), Vec2(0.0f));
    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTX, -32767);
    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTY, -32767);
    EXPECT_FLOAT_EQ(input().lookStick().x, -1.0f);
    EXPECT_FLOAT_EQ(input().lookStick().y, 1.0f);
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 0.0f) << "the right stick does not walk";
}

// A pad pulled out mid-push lets go of what it held; another can be plugged in.
TEST_F(PadInputTest, PullingThePadOutLetsGoOfEverythingItHeld) {
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    ASSERT_TRUE(input().isPadButtonDown(PadButton::A));
    pad.unplug();
    EXPECT_EQ(pad.sdl().openControllers(), 0u);
    EXPECT_FALSE(input().isPadButtonDown(PadButton::A));
    EXPECT_FALSE(input().isPadButtonDown(PadButton::RightTrigger));
    EXPECT_EQ(input().lookStick(), Vec2(0.0f));
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 0.0f);

    VirtualPad second{input()};
    EXPECT_EQ(second.sdl().openControllers(), 1u);
}

// While a text field is being typed in, A takes the text as Return does,
// B leaves it as Escape does, and the other buttons reach neither the text
// nor the game.
TEST_F(PadInputTest, WhileTypingOnlyAAndBReachTheText) {
    input().startTextInput();
    const struct {
        SDL_GameControllerButton button;
        PadButton padButton;
        std::optional<Key> typed;
    } cases[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::A, Key::Return},
                 {SDL_CONTROLLER_BUTTON_B, PadButton::B, Key::Escape},
                 {SDL_CONTROLLER_BUTTON_X, PadButton::X, std::nullopt},
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown, std::nullopt}};
    for (const auto& each : cases) {
        pad.setButton(each.button, true);
        input().beginFrame(0.0f);
        for (const Key key : {Key::Return, Key::Escape}) {
            EXPECT_EQ(input().typingKeyWentDown(key), each.typed == key) << each.button;
        }
        EXPECT_FALSE(input().padButtonWentDown(each.padButton)) << each.button;
        input().endFrame();
        EXPECT_FALSE(input().isPadButtonDown(each.padButton)) << each.button;
        pad.setButton(each.button, false);
    }
    input().stopTextInput();
}

}  // namespace
}  // namespace testing_support
