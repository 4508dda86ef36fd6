/*
 * Exercises a flyable ship from boarding to destruction: controls, steering, rolling, boost, guns,
 * engine sound and damage. The vehicle fixture supplies the character, canvas and ship; a test
 * boards with Enter, feeds stick, look pad or button calls, lets frames pass and reads the ship's
 * state and pose. Input acts on the pose only while the ship is boarded, so steering tests call
 * Enter before they simulate. Parameterised suites cover the stick mixing and the roll buttons,
 * and a fixture with two guns counts the bullets that are made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/vehicles/ShipWeapon.h"
#include "game/weapons/Bullet.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/game/vehicles/VehicleTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::GAME_CONTROLS;
using game::GAME_POPUPS;
using game::Ship;

// Bound for comparing float positions and angles that have gone through many small frame steps.
constexpr float kTolerance = 1e-3f;

// An angle in degrees brought into -180..180.
float Signed(float degrees) {
    // The remainder is taken from the nearest multiple of 360, so 320 becomes -40 and 40 stays 40.
    // A roll to the right can therefore be compared with a negative number however the engine
    // reports the angle.
    return std::remainder(degrees, 360.0f);
}

class ShipTest : public testing_support::VehicleTest {
protected:
    ShipTest() { game::DataMgr::Volume(world().services(), 0); }

    Ship& ship = PlaceShip("Ship", {0.0f, 10.0f, 0.0f});
    // Read at the time of the call, because the exit point moves with the ship. It needs an exit
    // point to be set, so the test that clears it must not call this.
    Vec3 ExitPoint() const { return ship.exitPoint->position(); }
};

TEST_F(ShipTest, BoardingHidesTheCharacterAndShowsTheShipsControls) {
    // Set before boarding, because Enter decides by this flag whether the boost indicator is
    // shown.
    ship.bs = true;
    ship.Enter();

    EXPECT_TRUE(ship.driving);
    EXPECT_FALSE(character.gameObject().activeSelf());
    EXPECT_TRUE(ship.active->activeSelf());
    EXPECT_TRUE(ship.exhausts->activeSelf());
    EXPECT_TRUE(bsActive.activeSelf());
    EXPECT_EQ(crosshair.ship.get(), &ship.transform());
    EXPECT_TRUE(ControlShown(GAME_CONTROLS::SHIP));
    EXPECT_FALSE(ControlShown(GAME_CONTROLS::CHARACTER));
}

TEST_F(ShipTest, LeavingPutsTheCharacterAtTheExitPointAndClearsTheCrosshair) {
    ship.Enter();
    EXPECT_FALSE(bsActive.activeSelf()) << "a ship without boost hides the meter's indicator";
    Step(5);
    ship.Exit();

    EXPECT_FALSE(ship.driving);
    EXPECT_TRUE(character.gameObject().activeSelf());
    const Vec3 at = character.transform().position();
    EXPECT_NEAR(at.x, ExitPoint().x, kTolerance);
    EXPECT_NEAR(at.z, ExitPoint().z, kTolerance);
    EXPECT_FALSE(crosshair.ship);
    EXPECT_FALSE(ship.active->activeSelf());
    EXPECT_FALSE(ship.exhausts->activeSelf());
    EXPECT_TRUE(ControlShown(GAME_CONTROLS::CHARACTER));
    EXPECT_FALSE(ControlShown(GAME_CONTROLS::SHIP));
}

TEST_F(ShipTest, TurnsByTheLookPadAboutItsOwnAxes) {
    ship.Enter();
    // A full look input for one second: 100 degrees of yaw to the right.
    DragLookPad({12.0f, 0.0f}, 60);
    const Vec3 heading = ship.transform().forward();
    // atan2 of x over z measures the heading from world +z towards +x, so a right turn is
    // positive. The 2 degree margin is a little more than one frame of turning, 100 / 60 or about
    // 1.7 degrees.
    EXPECT_NEAR(std::atan2(heading.x, heading.z) * 180.0f / 3.14159265f, 100.0f, 2.0f);

    // 0.9 seconds up: 90 degrees about its own right, nose straight up.
    DragLookPad({0.0f, 12.0f}, 54);
    // A y of 0.99 allows about 8 degrees off vertical. The nose is checked by direction because
    // Euler angles are ambiguous when it points straight up.
    EXPECT_GT(ship.transform().forward().y, 0.99f);
    EXPECT_NEAR(ship.transform().right().y, 0.0f, 0.01f) << "pitching never rolls";
}

TEST_F(ShipTest, AnUnboardedShipKeepsItsPose) {
    // Both kinds of input are held, a full stick and a roll button, so the pose would change
    // within the second if either were obeyed without a driver.
    engine().input().setStick({1.0f, 1.0f});
    ship.Rotate_Left_Start();
    Simulate(1.0f);
    EXPECT_NEAR(ship.transform().position().x, 0.0f, kTolerance);
    EXPECT_NEAR(Signed(ship.transform().localEulerAngles().z), 0.0f, kTolerance);
}

// Game-pad stick and on-screen move stick: the stick's axis wins where it is not 0.
struct MoveCase : testing_support::NamedCase {
    Vec2 padStick;
    Vec2 moveStick;
    Vec3 velocity;
};

class ShipMoveTest : public ShipTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ShipMoveTest, FliesAlongItsOwnAxes) {
    const MoveCase& c = GetParam();
    // Turned to face world +x: its right is world -z.
    ship.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    ship.Enter();
    HoldMoveStick(c.moveStick);
    engine().input().setStick(c.padStick);
    const Vec3 start = ship.transform().position();
    Simulate(1.0f);

    EXPECT_NEAR(ship.velocity.x, c.velocity.x, kTolerance);
    EXPECT_NEAR(ship.velocity.y, 0.0f, kTolerance);
    EXPECT_NEAR(ship.velocity.z, c.velocity.z, kTolerance);
    const Vec3 moved = ship.transform().position() - start;
    // With the ship facing world +x, its forward part shows up on world x and its sideways part on
    // world -z. For velocity {1, 0, 0.5}, one second moves it by 0.5 times speed_Move along x and
    // by -1 times speed_Move along z.
    EXPECT_NEAR(moved.x, c.velocity.z * ship.speed_Move, 0.01f);
    EXPECT_NEAR(moved.y, 0.0f, 0.01f);
    EXPECT_NEAR(moved.z, -c.velocity.x * ship.speed_Move, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, ShipMoveTest,
    ::testing::Values(
        MoveCase{{"MoveStickAlone"}, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.5f, 0.0f, 0.5f}},
        MoveCase{{"PadOverridesHorizontalOnly"}, {1.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 0.0f, 0.5f}},
        MoveCase{{"PadOverridesVerticalOnly"}, {0.0f, -1.0f}, {0.5f, 0.5f}, {0.5f, 0.0f, -1.0f}},
        MoveCase{{"PadAlone"}, {-1.0f, 1.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f, 1.0f}}),
    testing_support::CaseName());

struct RollCase : testing_support::NamedCase {
    bool left;
    bool right;
    float degreesPerSecond;
};

class ShipRollTest : public ShipTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(ShipRollTest, RollsFortyDegreesASecondAndBothButtonsCancel) {
    const RollCase& c = GetParam();
    ship.Enter();
    if (c.left) {
        ship.Rotate_Left_Start();
    }
    if (c.right) {
        ship.Rotate_Right_Start();
    }
    Simulate(1.0f);
    // Left is the positive direction about the ship's z axis. With both buttons held the two rates
    // add up to 0, so neither button takes precedence.
    EXPECT_NEAR(Signed(ship.transform().localEulerAngles().z), c.degreesPerSecond, 0.05f);

    // Both stops are called whichever buttons were pressed, so a stop without a start must do no
    // harm.
    ship.Rotate_Left_Stop();
    ship.Rotate_Right_Stop();
    Simulate(1.0f);
    EXPECT_NEAR(Signed(ship.transform().localEulerAngles().z), c.degreesPerSecond, 0.05f)
        << "released, the roll stays where it is";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShipRollTest,
                         ::testing::Values(RollCase{{"Left"}, true, false, 40.0f},
                                           RollCase{{"Right"}, false, true, -40.0f},
                                           RollCase{{"Both"}, true, true, 0.0f}),
                         testing_support::CaseName());

TEST_F(ShipTest, BoostDrainsFourASecondRefillsOneASecondAndShowsOnTheMeter) {
    ship.bs = true;
    ship.Enter();
    ship.Nitro_Start();
    Simulate(10.0f);
    // Ten seconds at 4 a second take the meter from 100 to 60, which the canvas shows as the
    // fraction 0.6.
    EXPECT_NEAR(ship.nitro, 60.0f, 0.1f);
    EXPECT_NEAR(nitroMeter.value(), 0.6f, 0.001f);

    ship.Nitro_Stop();
    Simulate(10.0f);
    EXPECT_NEAR(ship.nitro, 70.0f, 0.1f);
    EXPECT_NEAR(nitroMeter.value(), 0.7f, 0.001f);

    // From 70, 31 seconds at 1 a second would reach 101. The extra second makes sure the limit is
    // hit, and the exact comparison fails if the meter overshoots or stops just short.
    Simulate(31.0f);
    EXPECT_EQ(ship.nitro, 100.0f) << "a full meter is set to exactly 100";
}

TEST_F(ShipTest, BoostDoublesTheSpeed) {
    // The flag bs is left unset here, so boosting doubles the speed while the meter stays at 100.
    ship.Enter();
    engine().input().setStick({0.0f, 1.0f});
    ship.Nitro_Start();
    const float start = ship.transform().position().z;
    Simulate(1.0f);
    EXPECT_NEAR(ship.transform().position().z - start, 2.0f * ship.speed_Move, 0.01f);
    EXPECT_EQ(ship.nitro, 100.0f) << "a ship without boost meter never drains it";
}

// The meter is checked before the move within a frame. Were it the other way round, the first
// frame would cover twice the normal distance, which the 1e-4 tolerance would catch.
TEST_F(ShipTest, BoostingOnAnEmptyMeterEndsBeforeTheShipMoves) {
    ship.bs = true;
    ship.Enter();
    ship.nitro = 0.0f;
    engine().input().setStick({0.0f, 1.0f});
    ship.Nitro_Start();
    const float start = ship.transform().position().z;
    Step();
    EXPECT_FALSE(ship.sprinting);
    EXPECT_NEAR(ship.transform().position().z - start, ship.speed_Move * kFrameTime, 1e-4f);
}

// Two guns whose bullets are counted as the pool makes them.
class ShipVolleyTest : public ShipTest {
protected:
    ShipVolleyTest() {
        // The callback runs when an object is built from the template, which makes it the place to
        // count. It holds this fixture by pointer, so the template must not be used after the
        // fixture is gone.
        bulletTemplate = engine::Template("ShipBullet", [this](engine::GameObject& root) {
            ++bulletsMade;
            root.addComponent<game::Bullet>().shipBullet = true;
        });
        // One gun on either side of the centre line, 2 units ahead, both children of the ship so
        // that they move with it. Each serves as its own muzzle.
        for (float x : {-1.0f, 1.0f}) {
            engine::GameObject& gun = world().createObject("Gun", &ship.transform());
            gun.transform().setLocalPosition({x, 0.0f, 2.0f});
            game::ShipWeapon& weapon = gun.addComponent<game::ShipWeapon>();
            weapon.bullet = bulletTemplate;
            weapon.spawn = gun.transform();
            weapon.flash = world().createObject("Flash", &gun.transform());
            ship.weapons.push_back(weapon);
        }
        // An interval of whole frames at 64 frames a second, free of rounding.
        ship.interval = 0.25f;
        Step();
    }

    // Both 1/64 and 0.25 are exact in binary, so 16 frames add up to the interval with no error
    // and the tests can name the very frame of a shot.
    static constexpr float kFrame = 1.0f / 64.0f;
    engine::Template bulletTemplate;
    int bulletsMade = 0;
};

// The first volley falls in frame 1. Sixteen more frames only reach the interval of 0.25 s, and
// the second volley comes in frame 18, so volleys are 17 frames apart.
TEST_F(ShipVolleyTest, FiresAtTheNextFrameThenEveryIntervalPlusAFrame) {
    ship.Enter();
    ship.Shoot_Start();
    Step(1, kFrame);
    EXPECT_EQ(bulletsMade, 2) << "both guns fire in the first frame";
    Step(16, kFrame);
    EXPECT_EQ(bulletsMade, 2);
    Step(1, kFrame);
    EXPECT_EQ(bulletsMade, 4);

    // Forty frames would hold at least two more volleys if the stop were ignored.
    ship.Shoot_Stop();
    Step(40, kFrame);
    EXPECT_EQ(bulletsMade, 4);
}

TEST_F(ShipVolleyTest, AShotLeavesTheMuzzleAndFlashesForATenthOfASecond) {
    game::ShipWeapon& gun = *ship.weapons[0];
    // Shoots through the gun itself, so the ship's interval plays no part and only one of the two
    // guns makes a bullet.
    gun.Shoot();
    EXPECT_TRUE(gun.flash->activeSelf());
    // Twice the time the flash lasts, so the check does not hang on the exact frame in which it
    // goes out.
    Simulate(0.2f);
    EXPECT_FALSE(gun.flash->activeSelf());
    EXPECT_EQ(bulletsMade, 1);
}

TEST_F(ShipVolleyTest, AGunWithoutABulletFiresNothing) {
    game::ShipWeapon& gun = *ship.weapons[0];
    gun.bullet = engine::Template();
    gun.Shoot();
    gun.Shoot();
    EXPECT_EQ(bulletsMade, 0);
}

TEST_F(ShipTest, EngineSoundFollowsBoardingAndBoostAtTheStoredVolume) {
    // The clips are silent samples; the test only compares which clip is loaded and whether the
    // player runs.
    const auto engineSound =
        std::make_shared<engine::AudioClip>("Engine", std::vector<float>(4800));
    const auto boostSound = std::make_shared<engine::AudioClip>("Boost", std::vector<float>(4800));
    ship.clip_Deafult = engineSound;
    ship.clip_Sprinting = boostSound;
    engine::SoundPlayer& player = ship.gameObject().addComponent<engine::SoundPlayer>();
    ship.audioSource = player;

    // Set before boarding, since Enter applies the stored volume. It is kept on a scale of 100, so
    // 50 becomes a player volume of 0.5.
    game::DataMgr::Volume(world().services(), 50);
    ship.Enter();
    EXPECT_TRUE(player.enabled());
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.clip(), engineSound);
    EXPECT_NEAR(player.volume(), 0.5f, kTolerance);
    ship.Nitro_Start();
    EXPECT_EQ(player.clip(), boostSound);
    ship.Nitro_Stop();
    EXPECT_EQ(player.clip(), engineSound);
    ship.Exit();
    EXPECT_FALSE(player.enabled());

    // At volume 0 boarding leaves the player disabled, and boosting does not swap the clip, which
    // is still the engine sound from the first trip.
    game::DataMgr::Volume(world().services(), 0);
    ship.Enter();
    EXPECT_FALSE(player.enabled()) << "silent at volume 0";
    ship.Nitro_Start();
    EXPECT_EQ(player.clip(), engineSound) << "no boost sound at volume 0";
}

TEST_F(ShipTest, HurtLowersHealthAndDestroysAnEmptyShipWithoutTheDeathPopup) {
    int explosions = 0;
    ship.explosion = engine::Template("Explosion", [&](engine::GameObject&) { ++explosions; });
    // Set by hand, so that a ship destroyed without its driver can be seen to leave it alone. The
    // next test sets it the same way and expects it to be cleared.
    Events().AddedEvent = true;
    ship.Hurt(30.0f);
    EXPECT_EQ(ship.health, 70.0f);
    EXPECT_FALSE(ship.death);

    // 100 - 30 - 70 is exactly 0, which already counts as destroyed; health need not go below it.
    ship.Hurt(70.0f);
    EXPECT_TRUE(ship.death);
    EXPECT_FALSE(ship.inited);
    // The ship's parent is the root of the unit, and it is this root that goes back to the pool.
    EXPECT_FALSE(ship.transform().parent()->gameObject().activeSelf()) << "the unit is pooled";
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(deathObjectsMade, 0);
    EXPECT_FALSE(PopupShown(GAME_POPUPS::DEATH));
    EXPECT_TRUE(Events().AddedEvent) << "the events are left alone";

    ship.Hurt(10.0f);
    EXPECT_EQ(ship.health, 0.0f) << "a destroyed ship takes no more damage";
    EXPECT_EQ(explosions, 1);
}

TEST_F(ShipTest, DestroyedWithThePlayerAboardTheCharacterDiesAtTheShip) {
    ship.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    ship.Enter();
    Events().AddedEvent = true;
    // More than the full 100 health, so one hit is enough.
    ship.Hurt(150.0f);

    EXPECT_TRUE(PopupShown(GAME_POPUPS::DEATH));
    // The character's controls must be gone as well: death aboard does not hand control back the
    // way Exit does.
    for (GAME_CONTROLS control :
         {GAME_CONTROLS::CHARACTER, GAME_CONTROLS::SHIP, GAME_CONTROLS::TURRET}) {
        EXPECT_FALSE(ControlShown(control));
    }
    EXPECT_FALSE(Events().AddedEvent);
    ASSERT_EQ(deathObjectsMade, 1);
    EXPECT_FALSE(ship.transform().parent()->gameObject().activeSelf());
}

TEST_F(ShipTest, EnemyContactHitsReachOnlyABoardedShipAndShowOnItsHealth) {
    // A child object stands in for the part that gets touched, so the ship has to be found from an
    // object below it.
    engine::GameObject& hull = world().createObject("Hull", &ship.transform());
    // The result tells whether a ship took the hit. Here nobody is aboard, so it is false and the
    // health is untouched.
    EXPECT_FALSE(Ship::HurtBoardedShip(hull, 10.0f));
    EXPECT_EQ(ship.health, 100.0f);

    ship.Enter();
    EXPECT_EQ(shipHealth.text(), "100");
    // 12.5 and 87.5 are exact as floats, so they can be compared for equality, and the text drops
    // needless decimals: "100" but "87.5".
    EXPECT_TRUE(Ship::HurtBoardedShip(hull, 12.5f));
    EXPECT_EQ(ship.health, 87.5f);
    EXPECT_EQ(shipHealth.text(), "87.5") << "aboard, the health text follows";
    EXPECT_FALSE(Ship::HurtBoardedShip(world().createObject("Elsewhere"), 10.0f));
}

TEST_F(ShipTest, WithoutAnExitPointLeavingLeavesTheCharacterWhereItWas) {
    ship.exitPoint = nullptr;
    const Vec3 before = character.transform().position();
    // The second trip shows that leaving without an exit point puts the ship and the character
    // back in a state that can be boarded again.
    for (int trip = 0; trip < 2; ++trip) {
        ship.Enter();
        ship.Exit();
    }
    EXPECT_TRUE(character.gameObject().activeSelf());
    EXPECT_NEAR(character.transform().position().x, before.x, kTolerance);
}

}  // namespace
