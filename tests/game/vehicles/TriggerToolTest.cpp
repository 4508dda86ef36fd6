/*
 * Checks the trigger volumes that connect a ship or a turret to the on-screen buttons while the
 * character stands inside. Walking in connects the vehicle's handlers and shows the board button;
 * walking out removes both. One flag, AddedEvent, says whether the handlers are taken, so a second
 * volume gets nothing while the first is connected. The tests walk the character about, press
 * buttons by name through the canvas and look at which vehicle reacts, including after a vehicle
 * is pooled or destroyed or the scene is closed.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/vehicles/BeamWeapon.h"
#include "tests/game/vehicles/VehicleTest.h"

namespace {

using engine::Vec3;
using game::GameCanvas;

// A ship at the origin and a turret 10 units along x, each in a volume 4 wide;
// the character starts far from both.
class TriggerToolTest : public testing_support::VehicleTest {
protected:
    TriggerToolTest() { game::DataMgr::Volume(world().services(), 0); }

    // Goes through the canvas by button name instead of calling the vehicle, so a press has an
    // effect only if a handler is connected at that moment.
    void Press(const char* button) { canvas.Event_Click(button); }

    game::Ship& ship = PlaceShip("Ship", {0.0f, 0.0f, 0.0f});
    game::Turret& turret = PlaceTurret("Turret", {10.0f, 0.0f, 0.0f});
    const Vec3 atShip{0.0f, 0.0f, 0.0f};
    const Vec3 atTurret{10.0f, 0.0f, 0.0f};
    const Vec3 away{100.0f, 0.0f, 100.0f};
};

TEST_F(TriggerToolTest, WalkingInConnectsTheShipAndShowsTheBoardButton) {
    WalkTo(atShip);
    EXPECT_TRUE(Events().AddedEvent);
    EXPECT_TRUE(enterBtn.activeSelf());

    Press("Enter");
    EXPECT_TRUE(ship.driving);
    EXPECT_TRUE(ControlShown(game::GAME_CONTROLS::SHIP));
    // Down and Up are separate events. Each held state must turn on with the first and off with
    // the second, which shows that both halves of each button are connected.
    Press("RotateLeftDown");
    Press("NitroDown");
    Press("ShootDown");
    EXPECT_TRUE(ship.rotate_L);
    EXPECT_TRUE(ship.sprinting);
    EXPECT_TRUE(ship.shooting);
    Press("RotateLeftUp");
    Press("NitroUp");
    Press("ShootUp");
    Press("RotateRightDown");
    EXPECT_FALSE(ship.rotate_L);
    EXPECT_FALSE(ship.sprinting);
    EXPECT_FALSE(ship.shooting);
    EXPECT_TRUE(ship.rotate_R);
    Press("RotateRightUp");
    EXPECT_FALSE(ship.rotate_R);

    Press("Exit");
    EXPECT_FALSE(ship.driving);
    EXPECT_TRUE(character.gameObject().activeSelf());
}

TEST_F(TriggerToolTest, WalkingOutDisconnectsAndHidesTheBoardButton) {
    WalkTo(atShip);
    WalkTo(away);
    EXPECT_FALSE(Events().AddedEvent);
    EXPECT_FALSE(enterBtn.activeSelf());
    // Hiding the button is not enough: the event is raised anyway, to prove that the handler
    // itself is gone.
    Press("Enter");
    EXPECT_FALSE(ship.driving);
}

TEST_F(TriggerToolTest, AColliderNotTaggedPlayerIsIgnored) {
    character.gameObject().setTag("Allies");
    WalkTo(atShip);
    EXPECT_FALSE(Events().AddedEvent);
    EXPECT_FALSE(enterBtn.activeSelf());
}

TEST_F(TriggerToolTest, RepeatedTripsLeaveNoTurretHandlerBehind) {
    // Several trips, because a handler left behind by one exit would add up and only show later.
    for (int trip = 0; trip < 3; ++trip) {
        WalkTo(atTurret);
        WalkTo(away);
    }
    Press("Enter");
    Press("ShootDown");
    EXPECT_FALSE(turret.driving);
    EXPECT_FALSE(turret.weapon->shooting);

    WalkTo(atTurret);
    Press("Enter");
    Press("ShootDown");
    EXPECT_TRUE(turret.driving);
    EXPECT_TRUE(turret.weapon->shooting) << "connected once, not three times over";
    Press("ShootUp");
    EXPECT_FALSE(turret.weapon->shooting);
}

TEST_F(TriggerToolTest, ASecondVolumeConnectsNothingAndTheButtonBoardsTheFirst) {
    // The volumes now overlap between x 1 and 2.
    turret.transform().setPosition({3.0f, 0.0f, 0.0f});
    WalkTo(atShip);
    // The ship's volume spans x -2 to 2 and the moved turret's 1 to 5, so 1.5 lies in both. The
    // ship was entered first and keeps the connection.
    WalkTo({1.5f, 0.0f, 0.0f});
    EXPECT_TRUE(enterBtn.activeSelf());
    Press("Enter");
    EXPECT_TRUE(ship.driving);
    EXPECT_FALSE(turret.driving);
}

TEST_F(TriggerToolTest, LeavingTheSecondVolumeKeepsTheFirstVehicleConnected) {
    turret.transform().setPosition({3.0f, 0.0f, 0.0f});
    WalkTo(atShip);
    WalkTo({1.5f, 0.0f, 0.0f});
    // Out of the turret's volume, still in the ship's.
    WalkTo({0.0f, 0.0f, 0.0f});
    // Leaving the turret's volume must not release a connection which that volume never held.
    EXPECT_TRUE(Events().AddedEvent);
    Press("Enter");
    EXPECT_TRUE(ship.driving);
    Press("Exit");
    Step(2);

    WalkTo(away);
    EXPECT_FALSE(Events().AddedEvent);
    Press("Enter");
    EXPECT_FALSE(ship.driving) << "no handler of the ship is left behind";
}

TEST_F(TriggerToolTest, AfterClearAllEventsTheNextVolumeConnectsAfresh) {
    WalkTo(atShip);
    // Drops the handlers while the character is still inside the volume, so the later exit finds
    // nothing left to remove.
    Events().ClearAllEvents();
    Press("Enter");
    EXPECT_FALSE(ship.driving);

    WalkTo(away);
    WalkTo(atTurret);
    Press("Enter");
    EXPECT_TRUE(turret.driving);
}

TEST_F(TriggerToolTest, AShipPushedToThePoolWhileConnectedIsNeverCalled) {
    WalkTo(atShip);
    // Pushes the whole unit, which is the ship's parent. The character has not moved, so the
    // release cannot come from walking out.
    game::PoolMgr::Instance(world()).Push(ship.transform().parent()->gameObject());
    Step();
    EXPECT_FALSE(Events().AddedEvent) << "the pooled ship let go of the events";
    EXPECT_FALSE(enterBtn.activeSelf());
    Press("Enter");
    EXPECT_FALSE(ship.driving);
    EXPECT_TRUE(character.gameObject().activeSelf());

    WalkTo(away);
    WalkTo(atTurret);
    Press("Enter");
    EXPECT_TRUE(turret.driving) << "the next vehicle connects";
}

TEST_F(TriggerToolTest, AVehicleDestroyedWhileConnectedIsNeverCalled) {
    WalkTo(atTurret);
    // The turret goes with its object, so the turret reference must not be used from here on; the
    // checks look at the character and the events instead.
    world().destroy(turret.gameObject());
    Step();
    Press("Enter");
    Press("ShootDown");
    // Boarding hides the character, so its still being active shows that Enter reached no vehicle.
    EXPECT_TRUE(character.gameObject().activeSelf());
    EXPECT_FALSE(Events().AddedEvent);
}

// A scene closed while the character stands in a volume: the hub may go
// before the volume, which lets go of the events without a word about the
// missing hub.
TEST_F(TriggerToolTest, ASceneClosedWhileConnectedLetsGoQuietly) {
    WalkTo(atShip);
    ASSERT_TRUE(Events().AddedEvent);
    // Drops what set-up and walking logged, so that only lines from the closing are searched.
    log.clear();
    world().destroyAllExceptKept();
    EXPECT_FALSE(Events().AddedEvent);
    for (const std::string& line : log.texts()) {
        EXPECT_EQ(line.find("no GameCanvas"), std::string::npos) << line;
    }
}

}  // namespace
