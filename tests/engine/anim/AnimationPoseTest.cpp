#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <vector>

#include "engine/anim/AnimationPose.h"

namespace {

using engine::AnimationPose;
using engine::PoseChannel;
using engine::PoseCurve;
using engine::Vec3;

// A pose keeps the arc of each channel worked out ahead; what it gives must
// be what a spherical blend of the two ends gives, to the last bit, whether
// the ends are far apart, more than half a turn apart (the short way round),
// almost the same or the same.
TEST(AnimationPoseTest, SamplesBlendTheEndsAsASphericalBlendDoes) {
    const std::vector<PoseChannel> channels = {
        {.path = "Apart",
         .curve = PoseCurve::Ramp,
         .rotationFrom = {-30, 0, 0},
         .rotationTo = {60, 20, 0}},
        {.path = "Round",
         .curve = PoseCurve::Ramp,
         .rotationFrom = {0, -170, 0},
         .rotationTo = {0, 170, 0}},
        {.path = "Close",
         .curve = PoseCurve::Ramp,
         .rotationFrom = {10, 0, 0},
         .rotationTo = {10.001f, 0, 0}},
        {.path = "Same",
         .curve = PoseCurve::Ramp,
         .rotationFrom = {0, 45, 0},
         .rotationTo = {0, 45, 0}},
    };
    const AnimationPose pose("Test", channels);
    for (size_t c = 0; c < channels.size(); ++c) {
        const engine::Quat from = engine::quatFromEuler(channels[c].rotationFrom);
        const engine::Quat to = engine::quatFromEuler(channels[c].rotationTo);
        for (const float t : {0.0f, 0.1f, 0.5f, 0.77f, 1.0f}) {
            const float x = t * t * (3.0f - 2.0f * t);
            EXPECT_EQ(pose.sample(c, t).rotation, glm::slerp(from, to, x))
                << channels[c].path << " at " << t;
        }
    }
}

// A keyed channel blends straight between the keys around t, holds its
// first and last keys beyond them, and leaves at rest a kind it has no keys
// of; a time without its key is dropped rather than read past the keys.
TEST(AnimationPoseTest, KeyedChannelsGoThroughTheirKeys) {
    const engine::Quat quarter = engine::quatFromEuler({0, 90, 0});
    const AnimationPose pose("Keys", {{.path = "Turns",
                                       .curve = PoseCurve::Keys,
                                       .rotationTimes = {0.2f, 0.6f, 0.9f},
                                       .rotationKeys = {engine::Quat(1, 0, 0, 0), quarter}},
                                      {.path = "Shifts",
                                       .curve = PoseCurve::Keys,
                                       .positionTimes = {0.0f, 0.5f, 1.0f},
                                       .positionKeys = {Vec3(0), Vec3(0, 1, 0), Vec3(0, 0, 2)}}});
    const struct {
        float t;
        float turned;
        Vec3 shifted;
    } cases[] = {
        {0.0f, 0.0f, Vec3(0)},
        {0.4f, 45.0f, Vec3(0, 0.8f, 0)},
        {0.75f, 90.0f, {0, 0.5f, 1}},
        {1.0f, 90.0f, Vec3(0, 0, 2)},
    };
    for (const auto& c : cases) {
        const AnimationPose::Offset turns = pose.sample(0, c.t);
        EXPECT_NEAR(glm::degrees(glm::angle(turns.rotation)), c.turned, 1e-3f) << c.t;
        EXPECT_EQ(turns.position, Vec3(0)) << c.t;
        const AnimationPose::Offset shifts = pose.sample(1, c.t);
        EXPECT_NEAR(glm::distance(shifts.position, c.shifted), 0.0f, 1e-5f) << c.t;
        EXPECT_NEAR(glm::angle(shifts.rotation), 0.0f, 1e-5f) << c.t;
    }
}

}  // namespace
