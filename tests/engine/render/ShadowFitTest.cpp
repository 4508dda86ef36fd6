#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>

#include "engine/render/detail/ShadowFit.h"

namespace engine {
namespace {

constexpr int kMapSize = 1024;
constexpr float kDistance = 40.0f;
constexpr float kAspect = 16.0f / 9.0f;
const float kFieldOfView = glm::radians(60.0f);
const Vec3 kSun = glm::normalize(Vec3(0.35f, -0.8f, 0.45f));

ShadowFit Fit(const Vec3& eye, const Vec3& forward) {
    return ShadowFit(eye, glm::normalize(forward), kFieldOfView, kAspect, kDistance, kSun,
                     kMapSize);
}

// Where a world point falls on the map, in texels, and its depth 0 to 1.
Vec3 OnMap(const ShadowFit& fit, const Vec3& world) {
    const glm::vec4 onMap = fit.textureMatrix() * glm::vec4(world, 1.0f);
    return {onMap.x * kMapSize, onMap.y * kMapSize, onMap.z};
}

// The map's texels lie on the same grid in the world however the camera
// turns and moves, so the shadows' stepped edges stay still.
TEST(ShadowFitTest, TheMapsTexelsStayPutAsTheCameraTurnsAndMoves) {
    const Vec3 landmark(3.3f, 0.0f, 7.7f);
    const ShadowFit first = Fit({0.0f, 1.7f, 0.0f}, {0.0f, -0.2f, 1.0f});
    const Vec3 firstTexel = OnMap(first, landmark);
    for (const auto& [eye, forward] :
         {std::pair<Vec3, Vec3>{{0.0f, 1.7f, 0.0f}, {0.1f, -0.2f, 1.0f}},
          {{0.0f, 1.7f, 0.0f}, {-1.0f, -0.5f, 0.3f}},
          {{0.37f, 1.7f, 2.11f}, {0.0f, -0.2f, 1.0f}},
          {{-12.5f, 6.0f, 30.2f}, {0.6f, -0.6f, -0.5f}}}) {
        const ShadowFit turned = Fit(eye, forward);
        EXPECT_FLOAT_EQ(turned.radius(), first.radius());
        const Vec3 texel = OnMap(turned, landmark);
        for (int axis = 0; axis < 2; ++axis) {
            const float shift = texel[axis] - firstTexel[axis];
            EXPECT_NEAR(shift, std::round(shift), 0.02f) << "axis " << axis;
        }
    }
}

// The camera, the corners of the view where the covered part ends, and a
// caster overhead towards the sun all fall on the map; what lies behind
// the camera beyond the covered part does not, nor is it drawn.
TEST(ShadowFitTest, TheCoveredPartOfTheViewLiesOnTheMap) {
    const Vec3 eye(5.0f, 1.7f, -3.0f);
    const Vec3 forward = glm::normalize(Vec3(0.3f, -0.1f, 1.0f));
    const ShadowFit fit = Fit(eye, forward);
    const Vec3 right = glm::normalize(glm::cross(kVec3Up, forward));
    const Vec3 up = glm::cross(forward, right);
    const float halfHigh = std::tan(kFieldOfView * 0.5f) * kDistance;
    const float halfWide = halfHigh * kAspect;
    for (const Vec3& seen : {eye, eye + forward * kDistance + right * halfWide + up * halfHigh,
                             eye + forward * kDistance - right * halfWide - up * halfHigh,
                             eye + forward * kDistance + right * halfWide - up * halfHigh}) {
        const Vec3 onMap = OnMap(fit, seen);
        EXPECT_GE(onMap.x, 0.0f);
        EXPECT_LE(onMap.x, kMapSize);
        EXPECT_GE(onMap.y, 0.0f);
        EXPECT_LE(onMap.y, kMapSize);
        EXPECT_GT(onMap.z, 0.0f);
        EXPECT_LT(onMap.z, 1.0f);
        EXPECT_TRUE(fit.mayCast(seen, 0.5f));
    }
    const Vec3 overhead = eye + forward * 10.0f - kSun * 40.0f;
    EXPECT_TRUE(fit.mayCast(overhead, 1.0f));
    const Vec3 onMap = OnMap(fit, overhead);
    EXPECT_GT(onMap.z, 0.0f) << "a caster high towards the sun is not cut off";
    EXPECT_FALSE(fit.mayCast(eye - forward * 150.0f, 1.0f));
}

}  // namespace
}  // namespace engine
