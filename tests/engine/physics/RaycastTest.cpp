/*
 * Checks which collider a ray reports, and where, against a row of four parallel walls that the
 * fixture builds before each test. The mask cases run one cast per row of a table and compare the
 * name of the object hit, with "none" for a miss. The remaining tests cast straight at the same
 * walls or first add, move, relayer or switch off an object, so the expected distances all derive
 * from the wall positions set in the constructor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/engine/support/NamedCase.h"

namespace {

using engine::Vec3;

// A row of walls across the ray's path along +Z, nearest first, each on its
// own layer: layer 17 at 2 m, layer 5 at 4 m, layer 4 at 6 m, layer 0 at 8 m.
class RaycastTest : public testing_support::PhysicsTest {
protected:
    // Each wall is 0.2 m thick, so its near face lies 0.1 m before its centre: the wall at 2 m is
    // hit at 1.9 m and the one at 8 m at 7.9 m. They span 2 m to either side of the axis in x and
    // y.
    RaycastTest() {
        Box("Layer17", Vec3(0.0f, 0.0f, 2.0f), Vec3(4.0f, 4.0f, 0.2f), 17);
        Box("Layer5", Vec3(0.0f, 0.0f, 4.0f), Vec3(4.0f, 4.0f, 0.2f), 5);
        Box("Layer4", Vec3(0.0f, 0.0f, 6.0f), Vec3(4.0f, 4.0f, 0.2f), 4);
        Box("Layer0", Vec3(0.0f, 0.0f, 8.0f), Vec3(4.0f, 4.0f, 0.2f), 0);
    }

    // A miss becomes "none", so hits and misses compare as plain strings; no object in these tests
    // may take that name.
    static std::string NameOf(const std::optional<engine::RaycastHit>& hit) {
        return hit ? hit->collider->gameObject().name() : "none";
    }
};

struct MaskCase : testing_support::NamedCase {
    // Bit n admits layer n.
    int32_t mask;
    // Where the ray starts along Z.
    float from;
    const char* hits;
};

class LayerMaskTest : public RaycastTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(LayerMaskTest, HitsTheClosestColliderOnALayerOfTheMask) {
    const MaskCase& c = GetParam();
    // A start at 7 m lies beyond the back of the Layer4 wall at 6.1 m, which leaves only the
    // Layer0 wall ahead.
    const auto hit =
        physics().raycast(Vec3(0.0f, 0.0f, c.from), engine::kVec3Forward, 100.0f, c.mask);
    EXPECT_EQ(NameOf(hit), c.hits);
}

// Layer 17 is bit 131072, and inverting all the bits of that value gives -131073. In the last row
// the mask does admit a wall, but the ray starts at 3 m, past that wall's back face at 2.1 m, so
// it finds nothing.
INSTANTIATE_TEST_SUITE_P(Masks, LayerMaskTest,
                         ::testing::Values(
                             // 17 = layers 0 and 4.
                             MaskCase{{"PlacementMaskSkipsLayers17And5"}, 17, 0.0f, "Layer4"},
                             MaskCase{{"PlacementMaskPastLayer4FindsLayer0"}, 17, 7.0f, "Layer0"},
                             // -131073 = every layer but 17.
                             MaskCase{{"BeamMaskSkipsOnlyLayer17"}, -131073, 0.0f, "Layer5"},
                             MaskCase{{"BeamMaskHitsLayer0"}, -131073, 7.0f, "Layer0"},
                             MaskCase{{"EveryLayer"}, engine::kAllLayers, 0.0f, "Layer17"},
                             MaskCase{{"NoLayer"}, 0, 0.0f, "none"},
                             MaskCase{{"OnlyLayer17"}, 1 << 17, 3.0f, "none"}),
                         testing_support::CaseName{});

TEST_F(RaycastTest, ReportsColliderPointNormalAndDistance) {
    // The direction is 2 long on purpose: the distance must still come out as 1.9 m, not as 0.95
    // lengths of the direction.
    const auto hit = physics().raycast(Vec3(1.0f, 0.5f, 0.0f), Vec3(0.0f, 0.0f, 2.0f), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Layer17");
    EXPECT_NEAR(hit->point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 1.9f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    EXPECT_NEAR(hit->distance, 1.9f, 1e-4f);
}

TEST_F(RaycastTest, AKinematicBodysOffCentreColliderStandsTurnedScaledAndMovedWithIt) {
    engine::GameObject& unit = world().createObject("Unit");
    // A 1 m cube whose centre sits 1 m along the object's own x axis, so turning and scaling the
    // object move the collider as well as reshape it.
    unit.addComponent<engine::BoxCollider>(Vec3(1.0f), Vec3(1.0f, 0.0f, 0.0f));
    unit.addComponent<engine::Rigidbody>().setKinematic(true);
    unit.transform().setPosition(Vec3(20.0f, 0.0f, 0.0f));
    unit.transform().setLocalEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    unit.transform().setLocalScale(Vec3(2.0f));
    Step(1, 0.02f);
    // The collider's centre turned to -Z and twice as far: a 2 m box round
    // (20, 0, -2), its top at 1 m.
    const auto down = [&](float x, float z) {
        return physics().raycast(Vec3(x, 5.0f, z), Vec3(0.0f, -1.0f, 0.0f), 10.0f);
    };
    const auto hit = down(20.0f, -2.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Unit");
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    // The box spans z from -3 to -1, so a ray straight down through the object's own position
    // passes beside it.
    EXPECT_FALSE(down(20.0f, 0.0f));

    unit.transform().setPosition(Vec3(30.0f, 0.0f, 0.0f));
    Step(1, 0.02f);
    // The old place must be empty as well, which shows that the collider moved and left nothing
    // behind.
    EXPECT_FALSE(down(20.0f, -2.0f));
    ASSERT_TRUE(down(30.0f, -2.0f));
    EXPECT_NEAR(down(30.0f, -2.0f)->distance, 4.0f, 1e-3f);
}

TEST_F(RaycastTest, AShortRayOrOneThatMissesHitsNothing) {
    // The first wall's face is at 1.9 m: a reach of 1.8 m falls short, while 1.95 m at the end of
    // this test just gets there. The ray at x = 10 passes outside walls that end at x = 2.
    EXPECT_FALSE(physics().raycast(Vec3(0.0f), engine::kVec3Forward, 1.8f));
    EXPECT_FALSE(physics().raycast(Vec3(0.0f), -engine::kVec3Forward, 100.0f));
    EXPECT_FALSE(physics().raycast(Vec3(10.0f, 0.0f, 0.0f), engine::kVec3Forward, 100.0f));
    EXPECT_TRUE(physics().raycast(Vec3(0.0f), engine::kVec3Forward, 1.95f));
}

TEST_F(RaycastTest, PassesThroughTriggers) {
    // The volume spans z from 0 to 2, ahead of the wall's face at 1.9 m, so it would be the nearer
    // hit if triggers counted.
    Trigger("Volume", Vec3(0.0f, 0.0f, 1.0f), Vec3(2.0f));
    EXPECT_EQ(NameOf(physics().raycast(Vec3(0.0f), engine::kVec3Forward)), "Layer17");
}

TEST_F(RaycastTest, AZeroDirectionIsRefusedWithALogLine) {
    EXPECT_FALSE(physics().raycast(Vec3(0.0f), Vec3(0.0f), 10.0f));
    EXPECT_TRUE(log.contains("a ray cast needs a direction of some length; nothing is hit"));
}

TEST_F(RaycastTest, FollowsLayerChangesAndObjectsSwitchedOff) {
    engine::GameObject& wall = *world().find("Layer17");
    wall.setLayer(3);
    Step(2, 0.02f);
    EXPECT_EQ(NameOf(physics().raycast(Vec3(0.0f), engine::kVec3Forward, 100.0f, 1 << 3)),
              "Layer17");
    // No step runs between the switch and the next cast, so the wall has to drop out of queries at
    // once.
    wall.setActive(false);
    EXPECT_EQ(NameOf(physics().raycast(Vec3(0.0f), engine::kVec3Forward)), "Layer5");
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    // The mask leaves out only the wall at 2 m, so three of the four remain.
    const auto hits = physics().raycastAll(Vec3(0.0f), engine::kVec3Forward, 100.0f, -131073);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Layer5");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "Layer4");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "Layer0");
    EXPECT_NEAR(hits[2].distance, 7.9f, 1e-4f);
}

}  // namespace
