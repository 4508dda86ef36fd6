#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "game/vehicles/Ship.h"
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"

namespace {

using engine::Vec3;

// The fighter flown with a game pad that SDL stands in for with a virtual
// one, its events fed to the engine as the window's loop feeds them.
class PadUnpluggedTest : public testing_support::PlayVehicleTest {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        PlayVehicleTest::SetUp();
    }
    void TearDown() override {
        if (device_ >= 0) {
            SDL_JoystickDetachVirtual(device_);
        }
        sdl_.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        PlayVehicleTest::TearDown();
    }

    void PlugIn() {
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device_, 0) << SDL_GetError();
        Pump();
        ASSERT_EQ(sdl_->openControllers(), 1u);
    }
    void PullOut() {
        SDL_JoystickDetachVirtual(device_);
        device_ = -1;
        Pump();
    }
    // The stick pushed all the way away from the player, and a button held.
    void PushForward() {
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
        Pump();
    }
    void Pump() {
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            sdl_->handle(event, {1280, 720}, {1280, 720});
        }
    }
    // How far the ship goes ahead in `seconds`.
    float FlownAhead(const game::Ship& ship, float seconds) {
        const Vec3 start = ship.transform().position();
        const Vec3 ahead = ship.transform().forward();
        Simulate(seconds);
        return glm::dot(ship.transform().position() - start, ahead);
    }

    std::unique_ptr<engine::SdlInput> sdl_ = std::make_unique<engine::SdlInput>(engine().input());
    int device_ = -1;
};

// Pulled out mid-push, the pad leaves nothing held: the ship stops where it
// is and can still fire; plugged in again, it flies the ship as before.
TEST_F(PadUnpluggedTest, APadPulledOutMidFlightLeavesNoThrustAndWorksWhenPluggedBack) {
    game::Ship& ship = PlaceFighter();
    Click(kEnter);
    ASSERT_TRUE(ship.driving);
    PlugIn();
    PushForward();
    EXPECT_GT(FlownAhead(ship, 1.0f), 6.0f);

    PullOut();
    EXPECT_EQ(sdl_->openControllers(), 0u);
    EXPECT_FLOAT_EQ(engine().input().axis("Vertical"), 0.0f);
    Step();
    EXPECT_NEAR(FlownAhead(ship, 1.0f), 0.0f, 0.01f);
    EXPECT_EQ(glm::length(ship.velocity), 0.0f);
    Press(kShipFire);
    Simulate(0.5f);
    Release();
    EXPECT_TRUE(ship.driving);
    EXPECT_TRUE(Shows(kShipControls));

    PlugIn();
    PushForward();
    EXPECT_GT(FlownAhead(ship, 1.0f), 6.0f);
}

}  // namespace
