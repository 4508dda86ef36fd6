#pragma once

#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A headless engine with helpers for navigation meshes and agents.
class NavigationTest : public EngineTest {
protected:
    // A level floor of the given half size centred at `center`, 0.5 m thick
    // with its top at center.y.
    static void AddFloor(engine::NavInputGeometry& geometry, engine::Vec3 center, float halfSize);
    // Builds the geometry and installs the mesh; fails the test without one.
    void Install(const engine::NavInputGeometry& geometry);
    engine::NavMeshAgent& SpawnAgent(engine::Vec3 position, const char* name = "Agent");
};

}  // namespace testing_support
