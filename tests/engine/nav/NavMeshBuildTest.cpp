/*
 * Tests of baking navigation meshes from triangle geometry, covering the size of the result, what
 * counts as walkable, and how a build is cancelled or refused. A case fills a NavInputGeometry and
 * calls NavMesh::build, where a null result means no mesh. Cases that ask for points or paths then
 * move the mesh into the engine's navigation service and query that. The last case does the same
 * work through an asynchronous scene load: a prepare step bakes on another thread, and a build
 * step installs the result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationService.h"
#include "tests/engine/nav/NavigationTest.h"

namespace {

using engine::NavInputGeometry;
using engine::NavMesh;
using engine::Vec3;

class NavMeshBuildTest : public testing_support::NavigationTest {};

TEST_F(NavMeshBuildTest, FarApartFloorsCostOnlyTheirOwnTiles) {
    NavInputGeometry geometry;
    AddFloor(geometry, {0, 0, 0}, 5.0f);
    AddFloor(geometry, {2000, 0, 2000}, 5.0f);
    const auto mesh = NavMesh::build(geometry);
    ASSERT_NE(mesh, nullptr);
    // A 10 m floor touches at most a 2 x 2 block of 12.8 m tiles; one tile
    // grid over the whole span would need tens of thousands.
    EXPECT_LE(mesh->tileCount(), 8);
    // The floors lie about 2 km apart and cannot share a tile, so each needs at least one of its
    // own.
    EXPECT_GE(mesh->tileCount(), 2);

    // The mesh above is held by a const pointer and cannot be moved from, so the service gets a
    // second build.
    engine().navigation().setNavMesh(NavMesh::build(geometry));
    auto& navigation = engine().navigation();
    EXPECT_TRUE(navigation.closestPoint({1, 0, 1}));
    EXPECT_TRUE(navigation.closestPoint({2001, 0, 1999}));
    // Midway between the floors, far from both, there is no surface to snap to.
    EXPECT_FALSE(navigation.closestPoint({1000, 0, 1000}));
    // Both ends lie on a floor but nothing joins them, so the result is empty, not the length of a
    // partial path.
    EXPECT_FALSE(navigation.pathLength({0, 0, 0}, {2000, 0, 2000}));
}

TEST_F(NavMeshBuildTest, AFloorAcrossTilesIsOneConnectedSurface) {
    NavInputGeometry geometry;
    AddFloor(geometry, {0, 0, 0}, 30.0f);
    Install(geometry);
    // 60 m over 12.8 m tiles is about 4.7, so the floor touches at least 5 tiles a side, 25 in
    // all.
    EXPECT_GT(engine().navigation().navMesh()->tileCount(), 16);
    const auto length = engine().navigation().pathLength({-25, 0, -25}, {25, 0, 25});
    ASSERT_TRUE(length);
    // The straight diagonal is about 70.7 m. A path that had to go round a tile seam would come
    // out longer.
    EXPECT_NEAR(*length, glm::distance(Vec3{-25, 0, -25}, Vec3{25, 0, 25}), 0.5f);
}

// A build asked to stop (its scene has gone) gives no mesh and says
// nothing: there is no fault to report.
TEST_F(NavMeshBuildTest, ACancelledBuildGivesNoMeshAndNoLine) {
    NavInputGeometry geometry;
    AddFloor(geometry, {0, 0, 0}, 30.0f);
    // Set before the build starts, so the outcome does not depend on timing.
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(NavMesh::build(geometry, {}, &cancelled), nullptr);
    EXPECT_TRUE(log.texts().empty());
    // The same geometry with the flag clear does build, which shows that the flag caused the null
    // result above.
    const std::atomic<bool> notCancelled{false};
    EXPECT_NE(NavMesh::build(geometry, {}, &notCancelled), nullptr);
}

TEST_F(NavMeshBuildTest, TrianglesFacingDownAreNotWalkable) {
    const Vec3 corners[] = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    NavInputGeometry up;
    // Clockwise seen from above in the left-handed world: facing up.
    up.addTriangles(corners, std::initializer_list<uint32_t>{0, 3, 2, 0, 2, 1});
    EXPECT_NE(NavMesh::build(up), nullptr);

    NavInputGeometry down;
    // Each triangle has the same corners as above with its last two indices swapped, which turns
    // its face over.
    down.addTriangles(corners, std::initializer_list<uint32_t>{0, 1, 2, 0, 2, 3});
    EXPECT_EQ(NavMesh::build(down), nullptr);
    EXPECT_TRUE(log.contains("navigation mesh: nothing in the geometry is walkable"));
}

TEST_F(NavMeshBuildTest, BadInputIsALogLineAndNoMesh) {
    const Vec3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    NavInputGeometry geometry;
    geometry.addTriangles(corners, std::initializer_list<uint32_t>{0, 1, 7});
    // One bad index drops the whole call, so nothing was added.
    EXPECT_TRUE(geometry.empty());
    EXPECT_TRUE(
        log.contains("navigation geometry: index 7 is past the 3 vertices; the "
                     "triangles are left out"));
    EXPECT_EQ(NavMesh::build(geometry), nullptr);
    EXPECT_TRUE(log.contains("navigation mesh: there is no walkable geometry to build from"));

    // The same geometry object accepts a good floor after the refusal, which leaves the zero cell
    // size as the reason for the next null result.
    AddFloor(geometry, {0, 0, 0}, 5.0f);
    EXPECT_EQ(NavMesh::build(geometry, {.cellSize = 0.0f}), nullptr);
    EXPECT_TRUE(
        log.contains("navigation mesh: the build settings are out of range; nothing is "
                     "built"));
}

// What a level's background preparation makes.
struct LevelNavigation : engine::ScenePreparation {
    // Filled by the prepare step and moved out by the build step, after which it is null.
    std::unique_ptr<NavMesh> mesh;
    std::thread::id builtOn;
};

TEST_F(NavMeshBuildTest, ABackgroundSceneLoadBuildsTheMeshOnAWorkerThread) {
    scenes().registerScene({.name = "Level",
                            .prepare =
                                [](auto) {
                                    auto prepared = std::make_unique<LevelNavigation>();
                                    NavInputGeometry geometry;
                                    // AddFloor is static, so this lambda can call it without
                                    // capturing the fixture, which belongs to the test's own
                                    // thread.
                                    AddFloor(geometry, {0, 0, 0}, 20.0f);
                                    prepared->mesh = NavMesh::build(geometry);
                                    prepared->builtOn = std::this_thread::get_id();
                                    return prepared;
                                },
                            .build =
                                [this](engine::World& world, engine::ScenePreparation* prepared) {
                                    // The cast is unchecked: it relies on this scene's prepare
                                    // step returning a LevelNavigation.
                                    auto& level = static_cast<LevelNavigation&>(*prepared);
                                    EXPECT_NE(level.builtOn, std::this_thread::get_id());
                                    engine().navigation().setNavMesh(std::move(level.mesh));
                                    engine::GameObject& walker = world.createObject("Walker");
                                    walker.transform().setPosition({-10, 0, 0});
                                    walker.addComponent<engine::NavMeshAgent>();
                                }});
    scenes().registerScene({.name = "Empty", .prepare = {}, .build = {}});
    const auto load = scenes().loadSceneAsync("Level");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Frames have to keep running while the worker bakes. The 30 s limit turns a load that never
    // finishes into a failure instead of a hang.
    while (!load->isDone() && std::chrono::steady_clock::now() < giveUp) {
        Step();
    }
    ASSERT_TRUE(load->isDone());

    auto* walker = world().find("Walker")->getComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(walker->isOnNavMesh());
    EXPECT_TRUE(walker->setDestination({10, 0, 0}));
    // The walk is 20 m, so the agent must average about 2.5 m/s to arrive in time.
    Simulate(8.0f);
    EXPECT_NEAR(walker->transform().position().x, 10.0f, 0.2f);

    // The mesh goes with its scene.
    scenes().loadScene("Empty");
    EXPECT_EQ(engine().navigation().navMesh(), nullptr);
}

}  // namespace
