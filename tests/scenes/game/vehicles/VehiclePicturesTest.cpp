#include <gtest/gtest.h>

#include "game/vehicles/Ship.h"
#include "tests/scenes/game/PlayPictures.h"
#include "tests/support/Pictures.h"

// The vehicles as the player sees them aboard: the fighter in flight with
// its guns firing, and the plaza's turret beaming at the crate before it;
// and that turret as the player walks up to it, with the pickups beside it.

namespace {

using testing_support::Rgb;
using testing_support::Share;

class VehiclePicturesTest : public testing_support::PlayPictures {};

TEST_F(VehiclePicturesTest, TheFighterInFlightFiring) {
    Pick("Ships", 0);
    Fire(0.1f);
    Simulate(0.3f);
    Click("GameCanvas/CharacterControls/Enter");
    ASSERT_TRUE(Shows("GameCanvas/ShipControls"));
    // Climb away at full boost, then level out a little and fire.
    Press("GameCanvas/ShipControls/ShipLook", 2);
    DragBy({0.0f, 90.0f}, 9, 2);
    Step();
    Release(2);
    Press("GameCanvas/ShipControls/Boost/Nitro", 3);
    Press("GameCanvas/ShipControls/ShipMovement", 1);
    DragBy({0.0f, 100.0f}, 5, 1);
    Simulate(1.5f);
    Press("GameCanvas/ShipControls/ShipLook/ShipFire", 4);
    Simulate(0.2f);
    const engine::Bitmap picture = Picture("ship");
    // The ship's cyan shots and cockpit lights.
    EXPECT_GT(ShareOfHue(picture, {0.4f, 0.9f, 1.0f, 1.0f}), 0.001);
    const double lit = Share(picture, [](const Rgb& c) { return c.r + c.g + c.b > 90; });
    EXPECT_GT(lit, 0.1);
}

TEST_F(VehiclePicturesTest, ThePlazaTurretsBeam) {
    Player().transform().setPosition({-3.0f, 0.01f, 2.0f});
    Player().transform().setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    Step(2);
    Walk({0.0f, 100.0f}, 0.8f);
    Click("GameCanvas/CharacterControls/Enter");
    ASSERT_TRUE(Shows("GameCanvas/TurretControls"));
    Press("GameCanvas/TurretControls/TurretLook/TurretFire");
    Simulate(0.5f);
    const engine::Bitmap picture = Picture("turret");
    // The red beam and its sparks.
    EXPECT_GT(ShareOfHue(picture, {1.0f, 0.3f, 0.25f, 1.0f}), 0.002);
}

TEST_F(VehiclePicturesTest, ThePlazaTurretAsThePlayerWalksUpToIt) {
    const engine::Vec3 turret = Object("Turret0")->transform().position();
    // On its left, a little ahead, where the barrels show against the sky.
    Player().transform().setPosition(turret + engine::Vec3(-5.5f, 0.01f, 3.5f));
    Player().transform().setRotation(engine::quatFromEuler({0.0f, 110.0f, 0.0f}));
    Step(2);
    const engine::Bitmap picture = Picture("turret-outside");
    // The glowing mouths of its barrels and the sensor on its head.
    EXPECT_GT(ShareOfHue(picture, {1.0f, 0.3f, 0.25f, 1.0f}), 0.0002);
    EXPECT_GT(ShareOfHue(picture, {0.36f, 0.82f, 1.0f, 1.0f}), 0.0002);
}

}  // namespace
