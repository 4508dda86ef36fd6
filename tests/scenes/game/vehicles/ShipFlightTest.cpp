#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/hud/GameCanvas.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/ShipWeapon.h"
#include "tests/scenes/game/vehicles/PlayVehicleTest.h"

namespace {

using engine::Vec3;

class PlayShipTest : public testing_support::PlayVehicleTest {
protected:
    // Places the fighter round the character and boards it by the board button.
    game::Ship& BoardFighter() {
        game::Ship& ship = PlaceFighter();
        EXPECT_TRUE(Shows(kEnter));
        Click(kEnter);
        EXPECT_TRUE(ship.driving);
        return ship;
    }

    // A stroke over the ship's look pad.
    void Look(engine::Vec2 pixels) {
        Press(kShipLook, 2);
        DragBy(pixels, 15, 2);
        Step();
        Release(2);
    }

    static float DegreesBetween(Vec3 a, Vec3 b) {
        return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
    }
};

TEST_F(PlayShipTest, APlacedShipIsBoardedFlownTurnedRolledAndLeftAtItsExitPoint) {
    game::Ship& ship = PlaceFighter();
    // It came down round the character: step out of its volume and back in.
    Walk({0.0f, -100.0f}, 2.0f);
    EXPECT_FALSE(Shows(kEnter));
    Walk({0.0f, 100.0f}, 1.5f);
    ASSERT_TRUE(Shows(kEnter));

    Click(kEnter);
    EXPECT_TRUE(ship.driving);
    EXPECT_FALSE(Player().activeSelf());
    EXPECT_TRUE(Shows(kShipControls));
    EXPECT_FALSE(Shows(kControls));
    // The fighter has a boost: its button and gauge show.
    EXPECT_TRUE(Shows(kBoost));
    EXPECT_TRUE(ship.active->activeSelf());
    EXPECT_TRUE(ship.exhausts->activeSelf());
    // The view rides behind the ship while the character is off.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->gameObject().name(), "ShipCamera");

    // The stick flies it straight ahead, at up to 14 metres a second.
    const Vec3 start = ship.transform().position();
    const Vec3 ahead = ship.transform().forward();
    Press(kShipStick, 1);
    DragBy({0.0f, 100.0f}, 5, 1);
    Simulate(1.0f);
    Release(1);
    const Vec3 flown = ship.transform().position() - start;
    EXPECT_GT(glm::dot(flown, ahead), 6.0f);
    EXPECT_LT(glm::length(flown - glm::dot(flown, ahead) * ahead), 0.1f);

    // A stroke to the right yaws it right, level; one upwards lifts its nose.
    Vec3 before = ship.transform().forward();
    Look({150.0f, 0.0f});
    Vec3 after = ship.transform().forward();
    EXPECT_GT(after.x, 0.2f);
    EXPECT_NEAR(after.y, 0.0f, 1e-3f);
    EXPECT_GT(DegreesBetween(before, after), 10.0f);
    Look({0.0f, 150.0f});
    EXPECT_GT(ship.transform().forward().y, 0.2f);

    // Roll left at 40 degrees a second, the crosshair rolling with the hull;
    // both roll buttons held cancel out.
    Press(kRollLeft);
    Simulate(0.5f);
    Release();
    // The crosshair follows after the frame's moves.
    Step();
    const float roll = ship.transform().localEulerAngles().z;
    EXPECT_NEAR(roll, 20.0f, 1.0f);
    EXPECT_NEAR(Object("GameCanvas/Crosshair")->transform().localEulerAngles().z, roll, 0.1f);
    Press(kRollLeft, 3);
    Press(kRollRight, 4);
    Simulate(0.5f);
    Release(3);
    Release(4);
    EXPECT_NEAR(ship.transform().localEulerAngles().z, roll, 0.1f);

    Click(kShipExit);
    EXPECT_FALSE(ship.driving);
    EXPECT_TRUE(Shows(kControls));
    EXPECT_FALSE(Shows(kShipControls));
    EXPECT_TRUE(Player().activeSelf());
    EXPECT_FALSE(ship.exhausts->activeSelf());
    EXPECT_EQ(engine::Camera::main()->gameObject().name(), "Main Camera");
    const Vec3 exit = ship.exitPoint->position();
    EXPECT_NEAR(PlayerPosition().x, exit.x, 0.05f);
    EXPECT_NEAR(PlayerPosition().z, exit.z, 0.05f);

    // Walking out of the volume hides the board button and lets go of the
    // ship: none of the vehicle events reaches it any more.
    Walk({100.0f, 0.0f}, 2.0f);
    EXPECT_FALSE(Shows(kEnter));
    EXPECT_FALSE(State().vehicleEvents.AddedEvent);
    for (const char* event :
         {"Enter", "ShootDown", "RotateLeftDown", "RotateRightDown", "NitroDown"}) {
        game::GameCanvas::Instance.in(world().services())->Event_Click(event);
    }
    Step();
    EXPECT_FALSE(ship.driving);
    EXPECT_FALSE(ship.shooting);
    EXPECT_FALSE(ship.rotate_L);
    EXPECT_FALSE(ship.rotate_R);
    EXPECT_FALSE(ship.sprinting);
}

TEST_F(PlayShipTest, HoldingTheBoostEmptiesTheMeterInTwentyFiveSecondsAndItRefillsInAHundred) {
    game::Ship& ship = BoardFighter();
    EXPECT_FLOAT_EQ(NitroShown(), 1.0f);
    Press(kNitro);
    Simulate(12.5f, 0.05f);
    EXPECT_TRUE(ship.sprinting);
    EXPECT_NEAR(NitroShown(), 0.5f, 0.01f);
    Simulate(13.0f, 0.05f);
    // Empty: the boost ended while the button is still held, and the meter
    // has begun to fill again.
    EXPECT_FALSE(ship.sprinting);
    EXPECT_LT(NitroShown(), 0.01f);
    Release();
    Simulate(50.0f, 0.05f);
    EXPECT_NEAR(NitroShown(), 0.5f, 0.01f);
    Simulate(51.0f, 0.05f);
    EXPECT_FLOAT_EQ(NitroShown(), 1.0f);
}

TEST_F(PlayShipTest, HeldFireSendsAVolleyEveryIntervalThatKillsAnEnemyAhead) {
    engine::GameObject& enemy = PlaceAhead("Enemies", 0);
    // Back off, so that the ship comes down between the character and the enemy.
    PutPlayerAt({5.0f, 0.01f, -8.0f});
    game::Ship& ship = BoardFighter();
    ASSERT_EQ(ship.interval, 0.25f);
    ASSERT_EQ(ship.weapons.size(), 2u);

    Press(kShipFire);
    // The first volley, at the first frame: both guns hit, 30 each.
    Simulate(0.15f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 40.0f);
    Simulate(0.1f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 40.0f);
    // The second, a quarter of a second on.
    Simulate(0.15f);
    Release();
    EXPECT_FLOAT_EQ(HealthOf(enemy), -20.0f);
    Simulate(2.5f);
    EXPECT_TRUE(Sandbox().enemyItems.empty());
    EXPECT_FALSE(enemy.activeSelf());
}

TEST_F(PlayShipTest, OnADesktopKeysBoardBoostRollAndLeaveAndTheMouseFires) {
    game::Ship& ship = PlaceFighter();
    engine::Input& input = engine().input();
    const auto type = [&](engine::Key key) {
        input.pressKey(key);
        Step();
        input.releaseKey(key);
        Step();
    };
    type(engine::Key::E);
    ASSERT_TRUE(ship.driving);

    input.pressKey(engine::Key::LeftShift);
    input.pressKey(engine::Key::Z);
    Step(2);
    EXPECT_TRUE(ship.sprinting);
    EXPECT_TRUE(ship.rotate_L);
    input.releaseKey(engine::Key::LeftShift);
    input.releaseKey(engine::Key::Z);
    Step();
    EXPECT_FALSE(ship.sprinting);
    EXPECT_FALSE(ship.rotate_L);

    // The left mouse button on the look pad, off its buttons.
    const engine::UiRect pad = ScreenRect(kShipLook);
    const engine::Vec2 open = pad.min + pad.size * engine::Vec2(0.3f, 0.6f);
    input.feedPointer({engine::kMousePointerId, engine::PointerInput::Phase::Down, open});
    Step();
    EXPECT_TRUE(ship.shooting);
    input.feedPointer({engine::kMousePointerId, engine::PointerInput::Phase::Up, open});
    Step();
    EXPECT_FALSE(ship.shooting);

    type(engine::Key::E);
    EXPECT_FALSE(ship.driving);
    EXPECT_TRUE(Player().activeSelf());
}

TEST_F(PlayShipTest, AShipFlownAndErasedComesDownAgainUprightOnItsNewSpot) {
    game::Ship& ship = BoardFighter();
    const engine::Transform& root = *ship.transform().parent();
    const Vec3 resting = ship.transform().localPosition();
    Press(kShipStick, 1);
    DragBy({0.0f, 100.0f}, 5, 1);
    Look({60.0f, 60.0f});
    Release(1);
    Press(kRollLeft);
    Simulate(0.5f);
    Release();
    Click(kShipExit);
    Click(Control("Erase"));
    ASSERT_TRUE(Sandbox().allItems.empty());

    Simulate(0.5f);
    game::Ship& again = PlaceFighter();
    EXPECT_EQ(&again, &ship) << "the pool hands the same ship out again";
    EXPECT_LT(glm::length(again.transform().localPosition() - resting), 1e-3f);
    EXPECT_GT(glm::dot(again.transform().up(), root.up()), 0.9999f);
    EXPECT_GT(glm::dot(again.transform().forward(), root.forward()), 0.9999f);
}

// The carrier, behind a rewarded video, has no boost: its button and gauge
// stay hidden. Its four guns fire together, at a slower pace.
TEST_F(PlayShipTest, TheCarrierFliesWithoutABoostMeterAndFiresFourGunsAtItsOwnPace) {
    game::Ship& carrier = *PlaceAhead("Ships", 1).getComponentInChildren<game::Ship>();
    ASSERT_TRUE(Shows(kEnter));
    Click(kEnter);
    ASSERT_TRUE(carrier.driving);
    EXPECT_FALSE(carrier.bs);
    EXPECT_FALSE(Shows(kBoost));
    EXPECT_EQ(carrier.weapons.size(), 4u);
    EXPECT_EQ(carrier.interval, 0.6f);
    EXPECT_LT(carrier.speed_Move, 14.0f);

    // A volley from all four guns, then none until the interval is over.
    int flashes = 0;
    Press(kShipFire);
    Step(2);
    for (const auto& gun : carrier.weapons) {
        flashes += gun->flash->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(flashes, 4);
    Release();
}

TEST_F(PlayShipTest, AShipDestroyedWithThePlayerAboardKillsThePlayer) {
    game::Ship& ship = BoardFighter();
    engine::GameObject& unit = ship.transform().parent()->gameObject();
    ship.Hurt(60.0f);
    EXPECT_EQ(
        Object("GameCanvas/ShipControls/ShipHealth/Value")->getComponent<engine::Text>()->text(),
        "40");
    ship.Hurt(40.0f);
    Step();
    EXPECT_TRUE(Shows("GameCanvas/DeathPopup"));
    EXPECT_FALSE(Shows(kShipControls));
    EXPECT_FALSE(Shows(kControls));
    EXPECT_FALSE(unit.activeSelf());
    EXPECT_FALSE(State().vehicleEvents.AddedEvent);
}

}  // namespace
