/*
 * Checks that trigger contact follows the true surfaces of the shapes and not just their bounds.
 * For each pair in a table, a solid is set clear of a fixed volume, then slightly inside it, then
 * slightly outside, with one physics step after each move and the volume's log read after each
 * step. Two further tests use the same move, step and read pattern on a body with two colliders
 * and on a triangle mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/engine/support/NamedCase.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using Events = std::vector<std::string>;

// Half the diagonal of a 2 m square, which is how far a cube of edge 2 reaches once turned by 45
// degrees; a cube of edge 1 reaches half as far.
constexpr float kRootTwo = 1.41421356f;
// How far into each other, then apart, the shapes are put.
constexpr float kHair = 0.02f;

enum class Kind { Box, Sphere, Capsule };

// A cube of edge `size`, a ball of radius `size`, or an upright capsule of
// radius `size` and end-to-end `height`; turned by `degrees`.
struct Shape {
    Kind kind;
    float size;
    // Read for capsules only. It includes the round ends, so a height of 2 reaches 1 m from the
    // centre whatever the radius.
    float height = 0.0f;
    Vec3 degrees{0.0f};
};

// The turn goes on the object, not on the collider, and the position is left for the caller to
// set.
void addShape(GameObject& object, const Shape& shape) {
    switch (shape.kind) {
        case Kind::Box: object.addComponent<engine::BoxCollider>(Vec3(shape.size)); break;
        case Kind::Sphere: object.addComponent<engine::SphereCollider>(shape.size); break;
        case Kind::Capsule:
            object.addComponent<engine::CapsuleCollider>(
                engine::Capsule{.radius = shape.size, .height = shape.height});
            break;
    }
    object.transform().setEulerAngles(shape.degrees);
}

// A fixed volume at the origin and a moving solid whose centre, at `touch`
// along `direction`, puts the two surfaces in contact.
struct ShapePair : testing_support::NamedCase {
    Shape volume;
    Shape solid;
    // Need not be of unit length, but must not be zero, because the test normalizes it.
    Vec3 direction;
    // Distance between the two centres at contact, in metres: a 2 m cube against a 1 m cube, face
    // to face, gives 1 + 0.5 = 1.5.
    float touch;
};

class TriggerShapesTest : public testing_support::PhysicsTest,
                          public ::testing::WithParamInterface<ShapePair> {};

// With a touch of 1.5 the solid stands at 2.5, then 1.48, then 1.52 m from the volume. The last
// two differ by only 0.04 m, so an error in the contact distance larger than the hair shows up as
// a missing enter or exit.
TEST_P(TriggerShapesTest, EntersWhenTheShapesShareSomeVolumeAndExitsWhenAHairApart) {
    const ShapePair& pair = GetParam();
    GameObject& volume = world().createObject("Volume");
    addShape(volume, pair.volume);
    // The collider's concrete type varies from pair to pair, so it is found through the base
    // class; the cast gives null for components that are not colliders.
    for (size_t i = 0; i < volume.componentCount(); ++i) {
        if (auto* collider = dynamic_cast<engine::Collider*>(&volume.component(i))) {
            collider->setTrigger(true);
        }
    }
    testing_support::ContactLog& volumeLog = Watch(volume);
    GameObject& solid = world().createObject("Solid");
    addShape(solid, pair.solid);
    solid.addComponent<engine::Rigidbody>().setKinematic(true);
    // Without this, a diagonal such as {1, 1, 0} would stretch the distance by 1.41 and the touch
    // value would no longer be metres.
    const Vec3 direction = glm::normalize(pair.direction);
    solid.transform().setPosition(direction * (pair.touch + 1.0f));
    Step(1, 0.02f);
    // Starting clear and silent proves that the enter below comes from the move.
    EXPECT_EQ(volumeLog.take(), Events{});

    solid.transform().setPosition(direction * (pair.touch - kHair));
    Step(1, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{"triggerEnter Solid"});

    solid.transform().setPosition(direction * (pair.touch + kHair));
    Step(1, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{"triggerExit Solid"});
}

// Each touch value adds the reach of both shapes along the direction. The lying capsule on the box
// top gives 1 + 0.3 = 1.3, the standing one 1 + 1 = 2, and the crossed capsules 0.3 + 0.3 = 0.6.
// For edge across edge, the turned cubes reach 1.41 and 0.71, which is 1.5 times the root of two.
// A new row needs the same sum, exact to well under the hair.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerShapesTest,
    ::testing::Values(
        ShapePair{{"BoxFaceOnBoxFace"}, {Kind::Box, 2.0f}, {Kind::Box, 1.0f}, {1, 0, 0}, 1.5f},
        ShapePair{{"BoxEdgeOnBoxFace"},
                  {Kind::Box, 2.0f},
                  {Kind::Box, 1.0f, 0.0f, {0.0f, 45.0f, 0.0f}},
                  {1, 0, 0},
                  1.0f + 0.5f * kRootTwo},
        ShapePair{{"TurnedBoxEdgeOnBoxFace"},
                  {Kind::Box, 2.0f, 0.0f, {0.0f, 45.0f, 0.0f}},
                  {Kind::Box, 1.0f},
                  {1, 0, 0},
                  kRootTwo + 0.5f},
        ShapePair{{"BoxOnTurnedBoxTop"},
                  {Kind::Box, 2.0f, 0.0f, {0.0f, 30.0f, 0.0f}},
                  {Kind::Box, 1.0f},
                  {0, 1, 0},
                  1.5f},
        // Only the axis across both edges parts these two.
        ShapePair{{"BoxEdgeAcrossBoxEdge"},
                  {Kind::Box, 2.0f, 0.0f, {0.0f, 0.0f, 45.0f}},
                  {Kind::Box, 1.0f, 0.0f, {0.0f, 45.0f, 0.0f}},
                  {1, 0, 0},
                  1.5f * kRootTwo},
        // The ball's bounds reach into the box long before the ball does.
        ShapePair{{"SphereAtBoxCorner"},
                  {Kind::Box, 2.0f},
                  {Kind::Sphere, 0.5f},
                  {1, 1, 0},
                  kRootTwo + 0.5f},
        ShapePair{{"CapsuleBesideBoxEdge"},
                  {Kind::Box, 2.0f},
                  {Kind::Capsule, 0.3f, 2.0f},
                  {1, 0, 1},
                  kRootTwo + 0.3f},
        ShapePair{{"CapsuleEndOnBoxTop"},
                  {Kind::Box, 2.0f},
                  {Kind::Capsule, 0.3f, 2.0f},
                  {0, 1, 0},
                  2.0f},
        ShapePair{{"LyingCapsuleOnBoxTop"},
                  {Kind::Box, 2.0f},
                  {Kind::Capsule, 0.3f, 2.0f, {0.0f, 0.0f, 90.0f}},
                  {0, 1, 0},
                  1.3f},
        ShapePair{{"SphereOnSphere"}, {Kind::Sphere, 1.0f}, {Kind::Sphere, 0.5f}, {1, 0, 0}, 1.5f},
        ShapePair{{"SphereVolumeOnBoxEdge"},
                  {Kind::Sphere, 1.0f},
                  {Kind::Box, 1.0f, 0.0f, {0.0f, 45.0f, 0.0f}},
                  {1, 0, 0},
                  1.0f + 0.5f * kRootTwo},
        ShapePair{{"CapsuleAcrossCapsule"},
                  {Kind::Capsule, 0.3f, 2.0f},
                  {Kind::Capsule, 0.3f, 2.0f, {90.0f, 0.0f, 0.0f}},
                  {1, 0, 0},
                  0.6f},
        ShapePair{{"CapsuleOnSphere"},
                  {Kind::Capsule, 0.3f, 2.0f},
                  {Kind::Sphere, 0.5f},
                  {0, 1, 0},
                  1.5f},
        ShapePair{{"LyingCapsuleVolumeOnBoxFace"},
                  {Kind::Capsule, 0.3f, 2.0f, {0.0f, 0.0f, 90.0f}},
                  {Kind::Box, 1.0f},
                  {1, 0, 0},
                  1.5f}),
    testing_support::CaseName{});

class TriggerPartsTest : public testing_support::PhysicsTest {};

TEST_F(TriggerPartsTest, EachPartOfABodyThatTheVolumeOverlapsIsAPairOfItsOwn) {
    GameObject& volume = Trigger("Volume", Vec3(0.0f), Vec3(2.0f));
    testing_support::ContactLog& volumeLog = Watch(volume);
    // Two cubes side by side along x, 1.5 m between their centres.
    GameObject& body = world().createObject("Body");
    // The cube centres lie 0.75 m to either side of the body's position and the volume ends at x =
    // 1. With the body at 2.9 the near cube begins at 1.65, so nothing touches yet.
    body.addComponent<engine::BoxCollider>(Vec3(1.0f), Vec3(-0.75f, 0.0f, 0.0f));
    body.addComponent<engine::BoxCollider>(Vec3(1.0f), Vec3(0.75f, 0.0f, 0.0f));
    body.addComponent<engine::Rigidbody>().setKinematic(true);
    body.transform().setPosition(Vec3(2.9f, 0.0f, 0.0f));
    Step(1, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{});

    // The near cube reaches 0.1 m into the volume.
    body.transform().setPosition(Vec3(2.15f, 0.0f, 0.0f));
    Step(1, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{"triggerEnter Body"});

    // Now the far one too, while the near one stays.
    body.transform().setPosition(Vec3(0.5f, 0.0f, 0.0f));
    Step(1, 0.02f);
    // Two lines arrive in this step, one per cube. They are counted instead of compared as a list,
    // so their order does not matter.
    EXPECT_EQ(volumeLog.count("triggerStay Body"), 1u);
    EXPECT_EQ(volumeLog.count("triggerEnter Body"), 1u);
}

TEST_F(TriggerPartsTest, AMovingVolumeMeetsATriangleMeshOnlyWhileItCrossesIt) {
    // A 10 m floor of two triangles facing up.
    GameObject& floor = world().createObject("Floor");
    // The index orders 0, 2, 1 and 0, 3, 2 give both triangles a normal along +Y by the right-hand
    // rule.
    floor.addComponent<engine::MeshCollider>(
        std::vector<Vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
        std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
    GameObject& volume = world().createObject("Volume");
    volume.addComponent<engine::BoxCollider>(Vec3(1.0f)).setTrigger(true);
    // Here the volume carries the body and the floor has none, the reverse of the shape pairs
    // above.
    volume.addComponent<engine::Rigidbody>().setKinematic(true);
    testing_support::ContactLog& volumeLog = Watch(volume);

    volume.transform().setPosition(Vec3(0.0f, 0.5f + kHair, 0.0f));
    Step(1, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{});
    // The cube's centre is now at 0.4 m and its underside 0.1 m below the floor, so the flat mesh
    // cuts through it.
    volume.transform().setPosition(Vec3(0.0f, 0.5f - 5.0f * kHair, 0.0f));
    Step(1, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{"triggerEnter Floor"});
    // Lifted well clear, out of the floor's bounds too.
    volume.transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
    Step(1, 0.02f);
    EXPECT_EQ(volumeLog.take(), Events{"triggerExit Floor"});
}

}  // namespace
