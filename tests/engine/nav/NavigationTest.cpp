/*
 * Shared helpers for the navigation tests: they add box floors to geometry, bake and install a
 * mesh, and spawn agents.
 */
#include "tests/engine/nav/NavigationTest.h"

#include "engine/nav/NavigationService.h"

namespace testing_support {

void NavigationTest::AddFloor(engine::NavInputGeometry& geometry, engine::Vec3 center,
                              float halfSize) {
    // With center.y = 0 the box is centred at -0.25 and spans -0.5 to 0.
    geometry.addBox(center - engine::Vec3{0.0f, 0.25f, 0.0f}, {halfSize, 0.25f, halfSize});
}

void NavigationTest::Install(const engine::NavInputGeometry& geometry) {
    auto mesh = engine::NavMesh::build(geometry);
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_NE(mesh, nullptr);
    engine().navigation().setNavMesh(std::move(mesh));
}

engine::NavMeshAgent& NavigationTest::SpawnAgent(engine::Vec3 position, const char* name) {
    engine::GameObject& object = world().createObject(name);
    object.transform().setPosition(position);
    return object.addComponent<engine::NavMeshAgent>();
}

}  // namespace testing_support
