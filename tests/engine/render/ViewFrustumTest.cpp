#include "engine/render/detail/ViewFrustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/engine/support/NamedCase.h"

namespace engine {
namespace {

using testing_support::CaseName;
using testing_support::NamedCase;

struct SphereCase : NamedCase {
    Vec3 centre;
    float radius;
    bool mayShow;
};

// A camera at the origin looking down -z, 90 degrees high and wide, seeing
// from 0.5 to 100: at a distance d the picture's edges are d to the side.
class ViewFrustumTest : public ::testing::TestWithParam<SphereCase> {
protected:
    const ViewFrustum frustum{glm::perspective(glm::radians(90.0f), 1.0f, 0.5f, 100.0f) *
                              glm::lookAt(Vec3(0.0f), Vec3(0.0f, 0.0f, -1.0f), kVec3Up)};
};

TEST_P(ViewFrustumTest, LeavesOutOnlyWhatLiesWhollyOutside) {
    const SphereCase& c = GetParam();
    EXPECT_EQ(frustum.mayShowSphere(c.centre, c.radius), c.mayShow);
}

INSTANTIATE_TEST_SUITE_P(
    Spheres, ViewFrustumTest,
    ::testing::Values(SphereCase{{"Ahead"}, {0.0f, 0.0f, -10.0f}, 0.5f, true},
                      SphereCase{{"Behind"}, {0.0f, 0.0f, 10.0f}, 0.5f, false},
                      // 2 m past the right edge at 10 m is 1.41 m from its plane.
                      SphereCase{{"PastTheRightEdge"}, {12.0f, 0.0f, -10.0f}, 1.0f, false},
                      SphereCase{{"ReachingOverTheRightEdge"}, {12.0f, 0.0f, -10.0f}, 1.5f, true},
                      SphereCase{{"BelowTheBottom"}, {0.0f, -30.0f, -10.0f}, 5.0f, false},
                      SphereCase{{"BeyondTheFarPlane"}, {0.0f, 0.0f, -102.0f}, 1.0f, false},
                      SphereCase{{"ReachingOverTheFarPlane"}, {0.0f, 0.0f, -102.0f}, 3.0f, true},
                      SphereCase{{"RoundTheCamera"}, {0.0f, 0.0f, 0.0f}, 50.0f, true},
                      SphereCase{{"ThinBesideTheNearPlane"}, {0.0f, 0.0f, -0.2f}, 0.1f, false}),
    CaseName());

}  // namespace
}  // namespace engine
