#include <gtest/gtest.h>

#include <string>
#include <glm/geometric.hpp>

#include "game/core/GameState.h"
#include "game/menus/GuideStep.h"
#include "game/player/Character.h"
#include "game/player/LookJoystick.h"
#include "game/vehicles/Ship.h"
#include "scenes/PadControls.h"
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

// A button pressed and let go, a frame each.
void Tap(VirtualPad& pad, SDL_GameControllerButton button, testing_support::EngineTest& test);

class GamePadSceneTest : public testing_support::PlayVehicleTest {
protected:
    void Tap(SDL_GameControllerButton button) {
        pad.setButton(button, true);
        Step();
        pad.setButton(button, false);
        Step();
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

    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    Simulate(0.5f);
    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    Step();
    EXPECT_GT(glm::cross(facing, PlayerForward()).y, 0.1f) << "pushed right turns right";

    game::Character& character = *Player().getComponent<game::Character>();
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    Step(2);
    EXPECT_TRUE(character.shooting);
    pad.pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    Step(2);
    EXPECT_FALSE(character.shooting);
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

}  // namespace
