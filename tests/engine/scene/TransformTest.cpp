/*
 * Checks how placements travel through a tree of transforms: world values are composed from the
 * parent's placement and the child's local one, and setting a world value is solved back into
 * local terms. The tests build small trees in the fixture's world and compare them with worked-out
 * vectors, judging rotations mainly by where they send the forward, up and right axes. Later tests
 * cover reparenting, hooks that run in the middle of it, and searches by name or component, where
 * tree order and inactive ancestors decide the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/engine/support/RecordingEngineTest.h"

namespace glm {

// Failures print vectors as numbers.
void PrintTo(const vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace glm

namespace {

using engine::Component;
using engine::eulerFromQuat;
using engine::GameObject;
using engine::kVec3Forward;
using engine::kVec3Right;
using engine::kVec3Up;
using engine::Quat;
using engine::quatFromEuler;
using engine::Space;
using engine::Transform;
using engine::Vec3;
using testing_support::RecordingComponent;

// Compares by the length of the difference, so one absolute tolerance of 1e-4 covers all three
// axes together. Exact equality would fail on the rounding that sines, cosines and quaternion
// products leave behind.
MATCHER_P(IsNear, expected, "is near " + ::testing::PrintToString(expected)) {
    return glm::length(arg - expected) < 1e-4f;
}

class TransformTest : public testing_support::RecordingEngineTest {
protected:
    // A null parent makes a root object. The reference points into an object the world created, so
    // tests never delete it.
    Transform& Make(std::string name, Transform* parent = nullptr) {
        return world().createObject(std::move(name), parent).transform();
    }
};

TEST_F(TransformTest, AChildIsPlacedInItsParentsMovedTurnedAndScaledFrame) {
    Transform& parent = Make("Parent");
    parent.setPosition({10.0f, 0.0f, 0.0f});
    parent.setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent.setLocalScale(Vec3(2.0f));
    Transform& child = Make("Child", &parent);
    child.setLocalPosition({1.0f, 0.0f, 1.0f});
    Transform& grandchild = Make("Grandchild", &child);

    // Scale applies first, then rotation, then translation: (1, 0, 1) doubles to (2, 0, 2), the 90
    // degree yaw turns that into (2, 0, -2), and the parent's position brings it to (12, 0, -2).
    EXPECT_THAT(child.position(), IsNear(Vec3(12.0f, 0.0f, -2.0f)));
    EXPECT_THAT(child.forward(), IsNear(kVec3Right));
    EXPECT_THAT(child.lossyScale(), IsNear(Vec3(2.0f)));

    // Setting a world position runs the same steps backwards: the offset from the parent is (0, 5,
    // 0), yaw leaves it alone, and halving for the scale gives 2.5. The grandchild has no local
    // offset, so it lands exactly on the child.
    child.setPosition({10.0f, 5.0f, 0.0f});
    EXPECT_THAT(child.localPosition(), IsNear(Vec3(0.0f, 2.5f, 0.0f)));
    EXPECT_THAT(grandchild.position(), IsNear(Vec3(10.0f, 5.0f, 0.0f)));

    // Cached world placements below a moved parent must follow it.
    parent.setPosition({0.0f, 0.0f, 0.0f});
    EXPECT_THAT(grandchild.position(), IsNear(Vec3(0.0f, 5.0f, 0.0f)));
    // The child sits straight above the parent on the yaw axis, so undoing the yaw moves nothing.
    // Only the forward check can show that a rotation change also reaches the grandchild.
    parent.setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    EXPECT_THAT(grandchild.position(), IsNear(Vec3(0.0f, 5.0f, 0.0f)));
    EXPECT_THAT(grandchild.forward(), IsNear(kVec3Forward));
}

// The expected world directions of the object's axes after the rotation. Checking right as well as
// forward and up also catches a mirrored frame, which the other two alone would let through.
struct EulerCase {
    Vec3 degrees;
    Vec3 forward;
    Vec3 up;
    Vec3 right;
};

// Left-handed, +Z forward: positive yaw turns right, positive pitch looks
// down, and the angles apply roll, then pitch, then yaw.
TEST_F(TransformTest, EulerAnglesFollowTheGamesConvention) {
    // The cases with two angles pin the order. For {90, 90, 0}, pitch first tips up onto +Z and
    // yaw then carries it to +X; yaw before pitch, both about world axes, would leave up on +Z.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    };
    Transform& object = Make("Object");
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.degrees));
        object.setEulerAngles(c.degrees);
        EXPECT_THAT(object.forward(), IsNear(c.forward));
        EXPECT_THAT(object.up(), IsNear(c.up));
        EXPECT_THAT(object.right(), IsNear(c.right));
    }
}

// Gives the shorter way round between two angles in degrees, from 0 to 180. For 359.99 and 0 the
// plain difference is 359.99, but the result is 0.01; for -30 and 330 the remainder is 0.
float AngleBetween(float a, float b) {
    const float difference = std::fmod(std::abs(a - b), 360.0f);
    return std::min(difference, 360.0f - difference);
}

// Turns angles into a quaternion, back into angles and into a quaternion again. The rotation must
// survive for every case, while the angles need to match only where they are unique: {135, 10, 0}
// is the same rotation as {45, 190, 180}, and at pitch 90 yaw and roll turn about one axis, so
// {90, 45, 30} equals {90, 15, 0}.
TEST_F(TransformTest, EulerAnglesReadBackAsTheSameRotation) {
    struct RoundTrip {
        Vec3 degrees;
        // Off the poles the angles themselves come back (modulo 360).
        bool sameAngles;
    };
    const RoundTrip cases[] = {
        {{0, 0, 0}, true},
        {{10, 20, 30}, true},
        {{-30, -60, -90}, true},
        {{45, 180, 270}, true},
        {{89, 45, 10}, true},
        {{-89, 300, 5}, true},
        {{135, 10, 0}, false},
        {{180, 0, 0}, false},
        {{90, 45, 0}, false},
        {{90, 45, 30}, false},
        {{-90, 10, 20}, false},
        {{270, 0, 0}, false},
        {{89.9f, 45, 10}, false},
        {{89.75f, 30, 0}, false},
        {{-89.9f, 0, 20}, false},
        // Within a hair of the poles, where float rounding swamps yaw and roll alone.
        {{89.999f, 120, -60}, false},
        {{89.9999f, 45, 10}, false},
        {{-89.9999f, 45, 10}, false},
        {{90.0001f, 120, -60}, false},
        {{269.9999f, 30, 30}, false},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.degrees));
        const Quat rotation = quatFromEuler(c.degrees);
        const Vec3 back = eulerFromQuat(rotation);
        // Angles read back lie in [0, 360), with 360 itself excluded, so -30 has to come back as
        // about 330.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
        // Two axes that are not parallel fix a whole rotation, so forward and up are enough.
        // Comparing quaternion components instead could fail on equal rotations, since q and -q
        // turn everything alike.
        const Quat again = quatFromEuler(back);
        EXPECT_LT(glm::length(again * kVec3Forward - rotation * kVec3Forward), 1e-3f);
        EXPECT_LT(glm::length(again * kVec3Up - rotation * kVec3Up), 1e-3f);
        if (c.sameAngles) {
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_LT(AngleBetween(back[axis], c.degrees[axis]), 1e-2f) << "axis " << axis;
            }
        }
    }
}

// Each child starts with its parent's 90 degree yaw: forward on +X, up on +Y. Turning about its
// own right axis tips forward down to -Y, while turning about world X leaves forward alone and
// tips up onto +Z.
TEST_F(TransformTest, RotateTurnsAboutOwnAxesInSelfAndWorldAxesInWorld) {
    struct RotateCase {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the object to
        // turn is passed in.
        void (*rotate)(Transform& object);
        Vec3 forward;
        Vec3 up;
    };
    const RotateCase cases[] = {
        // The child's own right axis points along world -Z under its turned parent.
        {"AxisInSelf",
         [](Transform& t) { t.rotate(kVec3Right, 90.0f, Space::Self); },
         {0, -1, 0},
         {1, 0, 0}},
        {"AxisInWorld",
         [](Transform& t) { t.rotate(kVec3Right, 90.0f, Space::World); },
         {1, 0, 0},
         {0, 0, 1}},
        {"EulerInSelf",
         [](Transform& t) { t.rotate(Vec3(90.0f, 0.0f, 0.0f), Space::Self); },
         {0, -1, 0},
         {1, 0, 0}},
        {"EulerInWorld",
         [](Transform& t) { t.rotate(Vec3(0.0f, 90.0f, 0.0f), Space::World); },
         {0, 0, -1},
         {0, 1, 0}},
    };
    Transform& parent = Make("Parent");
    parent.setEulerAngles({0.0f, 90.0f, 0.0f});
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new child for each case keeps the turns from adding up.
        Transform& child = Make(c.name, &parent);
        c.rotate(child);
        EXPECT_THAT(child.forward(), IsNear(c.forward));
        EXPECT_THAT(child.up(), IsNear(c.up));
    }
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpAsUprightAsItCanBe) {
    struct LookCase {
        Vec3 from;
        Vec3 target;
        Vec3 forward;
        Vec3 up;
    };
    // Looking from (0, 5, 0) to (0, 0, 5) gives the direction (0, -5, 5), which normalizes to (0,
    // -h, h). The upright direction at right angles to it is (0, h, h).
    const float h = std::sqrt(0.5f);
    const LookCase cases[] = {
        {{0, 0, 0}, {0, 0, 10}, {0, 0, 1}, {0, 1, 0}},
        {{1, 2, 3}, {6, 2, 3}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {-4, 0, 0}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 5, 0}, {0, 0, 5}, {0, -h, h}, {0, h, h}},
    };
    // Under a moved, turned parent, so that the result must be in world terms.
    Transform& parent = Make("Parent");
    parent.setPosition({3.0f, 0.0f, 0.0f});
    parent.setEulerAngles({0.0f, 45.0f, 0.0f});
    Transform& object = Make("Object", &parent);
    for (const LookCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.target));
        // The position must be set before lookAt, which takes its direction from where the object
        // stands. The rotation left by the previous case carries over and must not affect the
        // result.
        object.setPosition(c.from);
        object.lookAt(c.target);
        EXPECT_THAT(object.forward(), IsNear(c.forward));
        EXPECT_THAT(object.up(), IsNear(c.up));
    }

    // Straight up, where up itself cannot be kept: any upright-enough turn will do.
    object.setPosition({0.0f, 0.0f, 0.0f});
    // Forward is parallel to world up here, so the test asks only that up is still a unit vector
    // at right angles to forward. A degenerate cross product would give zero or NaN and fail these
    // checks.
    object.lookAt({0.0f, 10.0f, 0.0f});
    EXPECT_THAT(object.forward(), IsNear(kVec3Up));
    EXPECT_NEAR(glm::length(object.up()), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(object.up(), object.forward()), 0.0f, 1e-4f);

    // Its own position gives no direction: the rotation stays.
    object.lookAt(object.position());
    EXPECT_THAT(object.forward(), IsNear(kVec3Up));
}

// Moves one object under a parent, out again and back under it, first keeping the world placement
// and then the local one.
TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    Transform& parent = Make("Parent");
    parent.setPosition({10.0f, 0.0f, 0.0f});
    parent.setEulerAngles({0.0f, 90.0f, 0.0f});
    parent.setLocalScale(Vec3(2.0f));
    Transform& object = Make("Object");
    object.setPosition({1.0f, 2.0f, 3.0f});
    object.setEulerAngles({0.0f, 30.0f, 0.0f});
    const Vec3 forward = object.forward();

    // Keeping the world placement means rewriting the local one: under a parent scaled by 2, a
    // world scale of 1 needs a local scale of 0.5.
    object.setParent(&parent);
    EXPECT_EQ(object.parent(), &parent);
    EXPECT_THAT(object.position(), IsNear(Vec3(1.0f, 2.0f, 3.0f)));
    EXPECT_THAT(object.forward(), IsNear(forward));
    EXPECT_THAT(object.lossyScale(), IsNear(Vec3(1.0f)));
    EXPECT_THAT(object.localScale(), IsNear(Vec3(0.5f)));

    object.setParent(nullptr);
    EXPECT_EQ(object.parent(), nullptr);
    EXPECT_THAT(object.localPosition(), IsNear(Vec3(1.0f, 2.0f, 3.0f)));
    EXPECT_THAT(object.forward(), IsNear(forward));

    // With false the local values stay and the world placement changes: (1, 2, 3) doubles to (2,
    // 4, 6), yaw 90 turns it into (6, 4, -2), and adding the parent's x of 10 gives (16, 4, -2).
    object.setParent(&parent, false);
    EXPECT_THAT(object.localPosition(), IsNear(Vec3(1.0f, 2.0f, 3.0f)));
    EXPECT_THAT(object.position(), IsNear(Vec3(16.0f, 4.0f, -2.0f)));

    // A parent cannot become its own descendant.
    parent.setParent(&object);
    // The refused call must leave both links as they were; accepting it would close a loop between
    // the two objects.
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(object.parent(), &parent);
}

TEST_F(TransformTest, HooksRunByAReparentSeeTheFinalPlacementAndMayChangeIt) {
    struct ReparentCase {
        bool keepWorldPlacement;
        Vec3 placed;
    };
    // The hand is neither turned nor scaled, so keeping the local placement just adds its x of 10
    // to the crate's 1.
    const ReparentCase cases[] = {{true, {1.0f, 2.0f, 3.0f}}, {false, {11.0f, 2.0f, 3.0f}}};
    Transform& storage = Make("Storage");
    // Objects under an inactive parent count as inactive, so the crate's OnEnable waits until the
    // reparent moves it under the active hand.
    storage.gameObject().setActive(false);
    Transform& hand = Make("Hand");
    hand.setPosition({10.0f, 0.0f, 0.0f});
    for (const ReparentCase& c : cases) {
        SCOPED_TRACE(c.keepWorldPlacement ? "keeping the world placement"
                                          : "keeping the local one");
        // Taken out of storage into the hand, which switches its hooks on.
        Transform& crate = Make("Crate", &storage);
        crate.setPosition({1.0f, 2.0f, 3.0f});
        // Starts at a value neither case expects, so a hook that never ran fails the check too.
        Vec3 seenOnEnable{0.0f};
        Record(crate.gameObject(), "Crate").once(RecordingComponent::Hook::OnEnable, [&] {
            seenOnEnable = crate.position();
            crate.setPosition({5.0f, 5.0f, 5.0f});
        });

        crate.setParent(&hand, c.keepWorldPlacement);
        // The hook must see the placement already settled, and setParent must not write its own
        // placement after the hook has run, or the (5, 5, 5) set there would be lost.
        EXPECT_THAT(seenOnEnable, IsNear(c.placed));
        EXPECT_THAT(crate.position(), IsNear(Vec3(5.0f, 5.0f, 5.0f)))
            << "the placement onEnable gave must stay";
    }
}

TEST_F(TransformTest, FindGoesByNameOrPathThroughChildrenActiveOrNot) {
    Transform& ship = Make("Ship");
    Transform& hull = Make("Hull", &ship);
    Transform& turret = Make("Turret", &hull);
    Transform& engine = Make("Engine", &ship);
    engine.gameObject().setActive(false);

    EXPECT_EQ(ship.find("Hull"), &hull);
    EXPECT_EQ(ship.find("Hull/Turret"), &turret);
    // A search from a transform finds inactive children, unlike the world search below.
    EXPECT_EQ(ship.find("Engine"), &engine);
    EXPECT_EQ(ship.find("Turret"), nullptr) << "a bare name is a direct child";
    EXPECT_EQ(ship.find("Hull/Nope"), nullptr);
    EXPECT_EQ(ship.find(""), nullptr);

    EXPECT_EQ(world().find("Ship/Hull/Turret"), &turret.gameObject());
    EXPECT_EQ(world().find("Ship/Engine"), nullptr) << "the world finds active objects only";
    EXPECT_EQ(world().find("Engine"), nullptr);
    EXPECT_EQ(world().find("Nope"), nullptr);
}

// The deepest match is also the first one reached, because Wing was added to Fleet before the
// shallow target. A breadth-first search would return the root-level one instead.
TEST_F(TransformTest, WorldFindTakesTheFirstActiveMatchDepthFirst) {
    GameObject& decoy = world().createObject("Target");
    decoy.setActive(false);
    Transform& fleet = Make("Fleet");
    Transform& wing = Make("Wing", &fleet);
    GameObject& deep = world().createObject("Target", &wing);
    GameObject& shallow = world().createObject("Target", &fleet);
    GameObject& last = world().createObject("Target");

    EXPECT_EQ(world().find("Target"), &deep);
    // A path fixes the level: only direct children of Fleet are considered, so the one under Wing
    // does not match.
    EXPECT_EQ(world().find("Fleet/Target"), &shallow);
    deep.setActive(false);
    EXPECT_EQ(world().find("Target"), &shallow);
    // The shallow target is still switched on itself, but its inactive parent takes it out of the
    // search.
    fleet.gameObject().setActive(false);
    EXPECT_EQ(world().find("Target"), &last);
}

// A component told apart by its name.
class Marker : public Component {
public:
    explicit Marker(std::string label) : name(std::move(label)) {}
    const std::string name;
};

// Keeps the order of the markers, so comparing the names also checks the order of the search.
std::vector<std::string> NamesOf(const std::vector<Marker*>& markers) {
    std::vector<std::string> names;
    for (const Marker* marker : markers) {
        names.push_back(marker->name);
    }
    return names;
}

TEST_F(TransformTest, ComponentSearchesThroughTheTreeSkipInactiveObjectsUnlessAsked) {
    GameObject& root = world().createObject("Root");
    root.addComponent<Marker>("root");
    GameObject& hangar = world().createObject("Hangar", &root.transform());
    hangar.setActive(false);
    hangar.addComponent<Marker>("hangar");
    // Never switched off itself, yet it is skipped by default because its parent Hangar is
    // inactive.
    GameObject& parked = world().createObject("Parked", &hangar.transform());
    parked.addComponent<Marker>("parked");
    GameObject& bridge = world().createObject("Bridge", &root.transform());
    bridge.addComponent<Marker>("bridge");
    GameObject& seat = world().createObject("Seat", &bridge.transform());

    EXPECT_EQ(root.getComponentInChildren<Marker>()->name, "root") << "the object itself first";
    EXPECT_EQ(NamesOf(root.getComponentsInChildren<Marker>()),
              (std::vector<std::string>{"root", "bridge"}));
    EXPECT_EQ(NamesOf(root.getComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"root", "hangar", "parked", "bridge"}));
    // The starting object gets no exception: an inactive one is passed over like the rest, unless
    // true is given.
    EXPECT_EQ(hangar.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hangar.getComponentInChildren<Marker>(true)->name, "hangar");
    // Seat has no marker, and a search through children never climbs to the one on Bridge.
    EXPECT_EQ(seat.getComponentInChildren<Marker>(), nullptr);

    EXPECT_EQ(seat.getComponentInParent<Marker>()->name, "bridge");
    EXPECT_EQ(bridge.getComponentInParent<Marker>()->name, "bridge");
    // The upward search goes past Parked and Hangar, though both carry markers, and stops at the
    // active root.
    EXPECT_EQ(parked.getComponentInParent<Marker>()->name, "root")
        << "the inactive objects on the way are skipped";
}

}  // namespace
