/*
 * Tests of gathering walkable geometry from the colliders of a live world and baking it in the
 * background. Objects are placed in the world, their triangles are gathered, and the navigation
 * service builds from them while frames go on. The mesh appears in the service in a later frame,
 * so the tests step until no build is pending before they look at it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/nav/NavigationService.h"
#include "engine/nav/WalkableSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/nav/NavigationTest.h"

namespace testing_support {
namespace {

using engine::BoxCollider;
using engine::Vec3;

// A level built from real colliders: walkable floors and a solid crate that
// is not a floor.
class WalkableSurfaceTest : public NavigationTest {
protected:
    engine::GameObject& Floor(const char* name, Vec3 center, Vec3 size, bool walkable = true) {
        engine::GameObject& floor = world().createObject(name);
        floor.transform().setPosition(center);
        // The collider keeps its default size, so the object's scale sets the size of the floor.
        floor.transform().setLocalScale(size);
        floor.addComponent<BoxCollider>();
        if (walkable) {
            floor.addComponent<engine::WalkableSurface>();
        }
        return floor;
    }

    // Frames until the background build is in; fails after a generous wait.
    void WaitForTheMesh() {
        // Sleeping 1 ms a frame gives the build at least 3 s of real time before the wait fails.
        for (int frame = 0; frame < 3000 && engine().navigation().backgroundBuildPending();
             ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_FALSE(engine().navigation().backgroundBuildPending());
    }
};

TEST_F(WalkableSurfaceTest, OnlyActiveSolidCollidersUnderASurfaceAreGathered) {
    Floor("Ground", {0, -0.25f, 0}, {20, 0.5f, 20});
    Floor("Crate", {3, 0.5f, 3}, {1, 1, 1}, /*walkable=*/false);
    Floor("Hidden", {50, 0, 50}, {4, 0.5f, 4}).setActive(false);
    engine::GameObject& sensor = Floor("Sensor", {-50, 0, -50}, {4, 0.5f, 4});
    sensor.getComponent<BoxCollider>()->setTrigger(true);

    const engine::NavInputGeometry geometry = engine::WalkableSurface::gather(world());
    EXPECT_EQ(geometry.triangleCount(), 12u) << "one box, twelve triangles";
    // The ground's top is at -0.25 + 0.25 = 0. The crate would have raised this to 1, and the
    // sensor would have moved the lower x bound to -52.
    EXPECT_FLOAT_EQ(geometry.boundsMax().y, 0.0f);
    EXPECT_FLOAT_EQ(geometry.boundsMin().x, -10.0f);
}

TEST_F(WalkableSurfaceTest, AMeshBakedInTheBackgroundCarriesAgentsOverTheFloors) {
    Floor("Ground", {0, -0.25f, 0}, {20, 0.5f, 20});
    // Spans x = 10 to 20, so it meets the ground exactly at the ground's edge.
    Floor("Bridge", {15, -0.25f, 0}, {10, 0.5f, 2});
    engine().navigation().buildInBackground(engine::WalkableSurface::gather(world()));
    EXPECT_EQ(engine().navigation().navMesh(), nullptr);

    WaitForTheMesh();
    ASSERT_NE(engine().navigation().navMesh(), nullptr);
    const auto length = engine().navigation().pathLength({-5, 0, 0}, {18, 0, 0});
    ASSERT_TRUE(length.has_value()) << "the bridge joins the ground";
    // From x = -5 to x = 18 in a straight line is 23 m.
    EXPECT_NEAR(*length, 23.0f, 0.5f);
}

TEST_F(WalkableSurfaceTest, ASceneChangeDiscardsABuildStillRunning) {
    scenes().registerScene({.name = "Level", .prepare = {}, .build = {}});
    // A large floor, to keep the build busy when the scene changes.
    Floor("Ground", {0, -0.25f, 0}, {200, 0.5f, 200});
    engine().navigation().buildInBackground(engine::WalkableSurface::gather(world()));
    scenes().loadScene("Level");

    WaitForTheMesh();
    // The wait has seen the build end, so a null mesh means its result was dropped, not that it is
    // still to come.
    EXPECT_EQ(engine().navigation().navMesh(), nullptr);
}

}  // namespace
}  // namespace testing_support
