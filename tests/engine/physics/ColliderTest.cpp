/*
 * Tests of the shape a collider has in the physics world: its size under scaling, its place after
 * its object moves, and the triangles it hands out. Shapes are mostly measured with rays that
 * start 10 m from a target point, so an expected distance is 10 less the shape's extent towards
 * the ray. Other cases read the triangles back, or check the log line left by a refused mesh or by
 * a world without physics.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class ColliderTest : public testing_support::PhysicsTest {
protected:
    // How far a ray from 10 m out along `-direction` travels to the surface.
    float DistanceTo(const Vec3& direction, const Vec3& target = Vec3(0.0f)) {
        // A surface 1 m before the target gives 9. A miss gives -1, which cannot be mistaken for a
        // real distance.
        const auto hit = physics().raycast(target - 10.0f * direction, direction, 20.0f);
        return hit ? hit->distance : -1.0f;
    }
};

TEST_F(ColliderTest, ShapesTakeTheLossyScaleOfTheirObject) {
    GameObject& parent = world().createObject("Parent");
    parent.transform().setLocalScale(Vec3(2.0f, 1.0f, 1.0f));
    GameObject& box = world().createObject("Box", &parent.transform());
    box.transform().setLocalScale(Vec3(1.0f, 3.0f, 1.0f));
    // The scales of parent and child multiply to (2, 3, 1). The offset is scaled too: 0.5 becomes
    // 1.5.
    box.addComponent<engine::BoxCollider>(Vec3(1.0f), Vec3(0.0f, 0.5f, 0.0f));
    // 2 m wide, 3 m high with its centre raised by 1.5 m, 1 m deep.
    EXPECT_NEAR(DistanceTo(engine::kVec3Right), 9.0f, 1e-3f);
    // The ray comes from above and meets the top at 1.5 + 1.5 = 3, so it travels 7 m.
    EXPECT_NEAR(DistanceTo(-engine::kVec3Up), 7.0f, 1e-3f);
    EXPECT_NEAR(DistanceTo(engine::kVec3Forward), 9.5f, 1e-3f);
}

TEST_F(ColliderTest, RoundShapesScaleWithTheirLargestAxis) {
    GameObject& ball = world().createObject("Ball");
    ball.transform().setLocalScale(Vec3(1.0f, 4.0f, 1.0f));
    ball.addComponent<engine::SphereCollider>(0.5f);
    // The Y scale of 4 makes the radius 2 in every direction, even along X where the scale is 1.
    EXPECT_NEAR(DistanceTo(engine::kVec3Right), 8.0f, 0.01f);

    GameObject& pill = world().createObject("Pill");
    pill.transform().setPosition(Vec3(20.0f, 0.0f, 0.0f));
    pill.transform().setLocalScale(Vec3(2.0f, 2.0f, 1.0f));
    pill.addComponent<engine::CapsuleCollider>(engine::Capsule{0.5f, 2.0f});
    // Radius 1 by the larger of X and Z, 4 m from end to end along Y.
    // Bullet casts rays at round convex shapes to within a few millimetres.
    EXPECT_NEAR(DistanceTo(-engine::kVec3Forward, Vec3(20.0f, 0.0f, 0.0f)), 9.0f, 0.01f);
    // Half of the 4 m length lies above the centre: 10 - 2 = 8.
    EXPECT_NEAR(DistanceTo(-engine::kVec3Up, Vec3(20.0f, 0.0f, 0.0f)), 8.0f, 0.01f);
}

TEST_F(ColliderTest, FollowsItsObjectWhenGameCodeMovesTurnsOrScalesIt) {
    GameObject& carrier = world().createObject("Carrier");
    GameObject& crate = Box("Crate", Vec3(0.0f), Vec3(1.0f, 1.0f, 4.0f));
    crate.transform().setParent(&carrier.transform());

    // Only the parent is changed from here on; the crate has to follow through the hierarchy.
    carrier.transform().setPosition(Vec3(5.0f, 0.0f, 0.0f));
    carrier.transform().setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    Step(2, 0.02f);
    // Turned, the crate's 4 m length lies along X around x = 5.
    EXPECT_NEAR(DistanceTo(engine::kVec3Right, Vec3(5.0f, 0.0f, 0.0f)), 8.0f, 1e-3f);
    // A negative distance is the helper's value for a miss.
    EXPECT_LT(DistanceTo(engine::kVec3Forward), 0.0f) << "nothing is left at the old place";

    // The 4 m length belongs to the collider, so this scale doubles it to 8 m, and the ray stops
    // 10 - 4 = 6 m out.
    crate.transform().setLocalScale(Vec3(1.0f, 1.0f, 2.0f));
    Step(2, 0.02f);
    EXPECT_NEAR(DistanceTo(engine::kVec3Right, Vec3(5.0f, 0.0f, 0.0f)), 6.0f, 1e-3f);
}

TEST_F(ColliderTest, BoxesGiveTheirTrianglesInWorldSpaceFacingOut) {
    GameObject& box = Box("Box", Vec3(1.0f, 2.0f, 3.0f), Vec3(2.0f, 1.0f, 2.0f));
    box.transform().setLocalScale(Vec3(2.0f, 1.0f, 1.0f));
    // One vertex is there beforehand, to show that the collider appends and offsets its indices
    // instead of starting from 0.
    std::vector<Vec3> vertices{Vec3(9.0f)};
    std::vector<uint32_t> indices;
    box.getComponent<engine::Collider>()->appendTriangles(vertices, indices);

    // The one vertex from before plus 8 corners; 6 faces of 2 triangles make 36 indices.
    ASSERT_EQ(vertices.size(), 9u);
    ASSERT_EQ(indices.size(), 36u);
    const Vec3 middle(1.0f, 2.0f, 3.0f);
    for (size_t i = 0; i < indices.size(); i += 3) {
        ASSERT_GE(indices[i], 1u) << "indices count from the vertices already there";
        const Vec3 a = vertices[indices[i]];
        const Vec3 b = vertices[indices[i + 1]];
        const Vec3 c = vertices[indices[i + 2]];
        const Vec3 outwards = (a + b + c) / 3.0f - middle;
        // The cross product gives the side the winding faces. A positive dot product with the
        // direction away from the middle means that this is the outer side.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), outwards), 0.0f) << "triangle " << i / 3;
        for (const Vec3& corner : {a, b, c}) {
            // The size of 2 times the scale of 2 gives 4 m along X, so corners lie 2 m from the
            // middle. Along Y it is 1 m, so 0.5 m.
            EXPECT_NEAR(std::abs(corner.x - middle.x), 2.0f, 1e-5f);
            EXPECT_NEAR(std::abs(corner.y - middle.y), 0.5f, 1e-5f);
        }
    }
}

TEST_F(ColliderTest, AMeshColliderIsHitOnItsTrianglesAndGivesThemBack) {
    // A 10 m square floor of two triangles at y = 1, raised by its object.
    GameObject& ground = world().createObject("Ground");
    ground.transform().setPosition(Vec3(0.0f, 1.0f, 0.0f));
    std::vector<Vec3> corners{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Wound so that both triangles face up, towards the ray cast below.
    std::vector<uint32_t> triangles{0, 2, 1, 0, 3, 2};
    ground.addComponent<engine::MeshCollider>(corners, triangles);

    const auto hit = physics().raycast(Vec3(2.0f, 5.0f, 2.0f), -engine::kVec3Up, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Ground");
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    hit->collider->appendTriangles(vertices, indices);
    // The target vectors start empty, so the indices come back without an offset.
    EXPECT_EQ(indices, triangles);
    // Vertices are given in world space: local corner (5, 0, 5) is raised by the object's 1 m.
    EXPECT_EQ(vertices[2], Vec3(5.0f, 1.0f, 5.0f));
}

TEST_F(ColliderTest, ABadMeshIsRefusedWithALogLineAndTheOldOneStays) {
    GameObject& ground = world().createObject("Ground");
    auto& mesh = ground.addComponent<engine::MeshCollider>(
        std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, std::vector<uint32_t>{0, 2, 1});
    // Indices 1 and 2 point past the single vertex.
    EXPECT_FALSE(mesh.setMesh({{0, 0, 0}}, {0, 1, 2}));
    // Both indices exist, but two of them do not make a whole triangle.
    EXPECT_FALSE(mesh.setMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1}));
    EXPECT_EQ(log.count("mesh collider refused a mesh of 1 vertices and 3 indices: it needs whole "
                        "triangles of vertices that exist"),
              1u);
    // The first mesh is still in use, both in the component's data and for rays.
    EXPECT_EQ(mesh.indices().size(), 3u);
    EXPECT_TRUE(physics().raycast(Vec3(0.2f, 1.0f, 0.2f), -engine::kVec3Up, 2.0f));

    GameObject& empty = world().createObject("Empty");
    empty.addComponent<engine::MeshCollider>();
    EXPECT_TRUE(log.contains("mesh collider of \"Empty\" has no triangles"));
}

// A world whose owner gave it no physics: its colliders and bodies say so
// and stay out.
TEST(ColliderWithoutPhysicsTest, ACollidersWorldWithoutPhysicsIsLoggedAndNothingJoins) {
    // Declared first, so it captures from the start and is destroyed after the world.
    engine::LogCapture log;
    engine::Clock clock;
    engine::Scheduler scheduler(clock);
    engine::World world(scheduler);
    GameObject& crate = world.createObject("Crate");
    crate.addComponent<engine::BoxCollider>();
    crate.addComponent<engine::Rigidbody>();
    EXPECT_TRUE(log.contains("collider of \"Crate\" has no physics world to join"));
    EXPECT_TRUE(log.contains("rigid body of \"Crate\" has no physics world to join"));
    world.destroyAll();
}

}  // namespace
