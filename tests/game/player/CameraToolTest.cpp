#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/player/CameraTool.h"
#include "game/player/CrosshairTool.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec3;

class CameraToolTest : public testing_support::EngineTest {};

TEST_F(CameraToolTest, EasesTowardsAPointAboveAndBehindTheTarget) {
    auto& target = world().createObject("Target");
    target.transform().setPosition({10.0f, 0.0f, 0.0f});
    // Facing world +x: behind is -x.
    target.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    auto& camera = world().createObject("Camera");
    auto& follow = camera.addComponent<game::CameraTool>();
    follow.target = target.transform();
    follow.distanceUp = 2.0f;
    follow.distanceAway = 4.0f;
    follow.smooth = 3.0f;
    const Vec3 goal(6.0f, 2.0f, 0.0f);

    // A frame covers frame time × smooth of the way.
    Step();
    const float share = kFrameTime * 3.0f;
    EXPECT_NEAR(camera.transform().position().x, goal.x * share, 1e-4f);
    EXPECT_NEAR(camera.transform().position().y, goal.y * share, 1e-4f);
    const Vec3 rotation = camera.transform().eulerAngles();
    Simulate(5.0f);
    EXPECT_NEAR(glm::distance(camera.transform().position(), goal), 0.0f, 1e-3f);
    EXPECT_EQ(camera.transform().eulerAngles(), rotation) << "only the position moves";

    // A share above 1 is taken as 1: the camera arrives, never overshoots.
    target.transform().setPosition({0.0f, 0.0f, 0.0f});
    follow.smooth = 100.0f;
    Step();
    EXPECT_NEAR(glm::distance(camera.transform().position(), Vec3(-4.0f, 2.0f, 0.0f)), 0.0f, 1e-4f);
}

// The line rolls with a boarded ship and stands upright again when the ship
// is left or gone; one that was never rolled is left as it is.
TEST_F(CameraToolTest, TheCrosshairRollsWithTheBoardedShipOnly) {
    auto& line = world().createObject("Line");
    auto& crosshair = world().createObject("Crosshair").addComponent<game::CrosshairTool>();
    crosshair.line = line.transform();
    line.transform().setEulerAngles({0.0f, 0.0f, 10.0f});
    Simulate(0.2f);
    EXPECT_NEAR(line.transform().eulerAngles().z, 10.0f, 1e-3f) << "no ship: unchanged";

    auto& ship = world().createObject("Ship");
    ship.transform().setLocalEulerAngles({20.0f, 30.0f, 25.0f});
    crosshair.ship = ship.transform();
    Simulate(0.2f);
    const Vec3 angles = line.transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, ship.transform().localEulerAngles().z, 1e-3f);

    world().destroy(ship);
    Simulate(0.2f);
    EXPECT_NEAR(line.transform().eulerAngles().z, 0.0f, 1e-3f) << "the ship is gone";

    auto& another = world().createObject("Another");
    another.transform().setLocalEulerAngles({0.0f, 0.0f, -15.0f});
    crosshair.ship = another.transform();
    Simulate(0.2f);
    crosshair.ship = nullptr;
    Simulate(0.2f);
    EXPECT_NEAR(line.transform().eulerAngles().z, 0.0f, 1e-3f) << "the ship is left";
}

}  // namespace
