#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/hud/GameCanvas.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/Turret.h"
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

}  // namespace
