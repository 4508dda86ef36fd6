#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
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

}  // namespace
