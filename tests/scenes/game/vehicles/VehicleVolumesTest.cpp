#include <gtest/gtest.h>

#include <string_view>

#include "engine/input/Input.h"
#include "game/core/GameState.h"
#include "game/hud/GameCanvas.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/Turret.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"

namespace {

class PlayVehicleVolumesTest : public testing_support::PlayVehicleTest {};

TEST_F(PlayVehicleVolumesTest, OfTwoVolumesEnteredInARowOnlyTheFirstIsConnected) {
    WalkUpToTurret();
    ASSERT_TRUE(Shows(kEnter));
    // A ship put down behind the character takes it into its volume too.
    Turn(300.0f);
    game::Ship& ship = PlaceFighter();
    EXPECT_TRUE(Shows(kEnter));
    Click(kEnter);
    EXPECT_TRUE(PlazaTurret().driving);
    EXPECT_FALSE(ship.driving);
    EXPECT_TRUE(Shows(kTurretControls));
}

TEST_F(PlayVehicleVolumesTest, AnEraseWhileInAVolumeConnectsItAgainOnlyAfterSteppingOutAndIn) {
    WalkUpToTurret();
    ASSERT_TRUE(Shows(kEnter));
    Click(Control("Erase"));
    // The erase forgets the connection and hides the board button; the
    // turret's event no longer reaches it.
    EXPECT_FALSE(State().vehicleEvents.AddedEvent);
    EXPECT_FALSE(Shows(kEnter));
    game::GameCanvas::Instance.in(world().services())->Event_Click("Enter");
    EXPECT_FALSE(PlazaTurret().driving);
    EXPECT_TRUE(Shows(kControls));

    Walk({0.0f, -100.0f}, 1.5f);
    EXPECT_FALSE(Shows(kEnter));
    Walk({0.0f, 100.0f}, 1.5f);
    ASSERT_TRUE(Shows(kEnter));
    Click(kEnter);
    EXPECT_TRUE(PlazaTurret().driving);
}

// A vehicle whose volume the character stands in.
struct Vehicle : testing_support::NamedCase {
    bool ship;
};

class PlayVehicleTripTest : public testing_support::PlayVehicleTest,
                            public ::testing::WithParamInterface<Vehicle> {
protected:
    // Takes the character into the vehicle's volume: up to the plaza's
    // turret, or a fighter put down round it.
    void WalkIn() {
        if (GetParam().ship) {
            ship_ = &PlaceFighter();
        } else {
            WalkUpToTurret();
        }
        ASSERT_TRUE(Shows(kEnter));
    }

    bool Driving() { return ship_ ? ship_->driving : PlazaTurret().driving; }

    std::string_view ExitButton() const { return ship_ ? kShipExit : kTurretExit; }

    // The desktop's key for the board and leave buttons.
    void TypeE() {
        engine().input().pressKey(engine::Key::E);
        Step();
        engine().input().releaseKey(engine::Key::E);
        Step();
    }

private:
    game::Ship* ship_ = nullptr;
};

TEST_P(PlayVehicleTripTest, TeleportedAwayThePlayerLosesTheBoardButtonAndEBoardsNothing) {
    WalkIn();
    TestPanel("Place1");
    Step(2);
    EXPECT_FALSE(Shows(kEnter));
    EXPECT_FALSE(State().vehicleEvents.AddedEvent);
    TypeE();
    EXPECT_FALSE(Driving());
    EXPECT_TRUE(Player().activeSelf());
    EXPECT_TRUE(Shows(kControls));
}

TEST_P(PlayVehicleTripTest, LeftAtItsExitPointThePlayerIsStillConnectedAndBoardsAgain) {
    WalkIn();
    Click(kEnter);
    ASSERT_TRUE(Driving());
    Simulate(0.5f);
    Click(ExitButton());
    ASSERT_FALSE(Driving());
    Simulate(0.5f);
    EXPECT_TRUE(Shows(kEnter));
    EXPECT_TRUE(State().vehicleEvents.AddedEvent);
    TypeE();
    EXPECT_TRUE(Driving());
}

INSTANTIATE_TEST_SUITE_P(Vehicles, PlayVehicleTripTest,
                         ::testing::Values(Vehicle{{"Turret"}, false}, Vehicle{{"Ship"}, true}),
                         testing_support::CaseName{});

}  // namespace
