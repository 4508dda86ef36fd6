#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

using engine::Color;
using engine::Vec3;

const Color kBackground = FromRgb(10, 10, 30);
const Color kFloorColour(0.8f, 0.8f, 0.8f, 1.0f);
const Color kBoxColour(0.9f, 0.3f, 0.2f, 1.0f);
// The sun shines down and towards +X and +Z, so the box's top and its -X
// and -Z faces are lit, at a slant, and its shadow falls beyond it.
const Vec3 kSun = glm::normalize(Vec3(0.6f, -1.0f, 0.5f));
// A metre-wide box hanging a metre over the floor, whose top is at 0.
constexpr Vec3 kBoxLow{-0.5f, 1.0f, -0.5f};
constexpr Vec3 kBoxHigh{0.5f, 2.0f, 0.5f};

// True when the ray from `point` towards the sun passes through the box
// from `low` to `high`.
bool SunBlocked(const Vec3& point, const Vec3& low, const Vec3& high) {
    float enter = 0.0f;
    float leave = 1e9f;
    const Vec3 towardsSun = -kSun;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(towardsSun[axis]) < 1e-6f) {
            if (point[axis] < low[axis] || point[axis] > high[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (low[axis] - point[axis]) / towardsSun[axis];
        float t1 = (high[axis] - point[axis]) / towardsSun[axis];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
    }
    return enter <= leave;
}

class ShadowTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::GameObject& floor = world().createObject("Floor");
        floor.transform().setPosition({0.0f, -0.1f, 0.0f});
        floor.addComponent<engine::MeshRenderer>(engine::Mesh::box({30.0f, 0.2f, 30.0f}),
                                                 engine::Material{.color = kFloorColour});
        engine::GameObject& box = world().createObject("Box");
        box.transform().setPosition((kBoxLow + kBoxHigh) * 0.5f);
        box.addComponent<engine::MeshRenderer>(engine::Mesh::box(kBoxHigh - kBoxLow),
                                               engine::Material{.color = kBoxColour});
        engine::GameObject& sun = world().createObject("Sun");
        sun.transform().setRotation(engine::quatLookRotation(kSun));
        sun.addComponent<engine::Light>().color = Color(1.0f);
        // Above the floor on the box's -Z side, looking down at its lit top
        // and -Z face and at where its shadow falls.
        camera_ = &AddCamera({3.5f, 4.5f, -3.5f}, kBackground);
        camera_->transform().setRotation(
            engine::quatLookRotation(Vec3(0.6f, 0.0f, 0.6f) - Vec3(3.5f, 4.5f, -3.5f)));
    }

    // Where a world point shows on the picture, rows from the top; false
    // when it is off the picture.
    bool PixelOf(const Vec3& world, int& x, int& y) const {
        const glm::mat4 viewProjection =
            camera_->projectionMatrix(static_cast<float>(kSize.x) / kSize.y) *
            camera_->viewMatrix();
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        if (clip.w <= 0.0f) {
            return false;
        }
        x = static_cast<int>(std::floor((clip.x / clip.w * 0.5f + 0.5f) * kSize.x));
        y = static_cast<int>(std::floor((0.5f - clip.y / clip.w * 0.5f) * kSize.y));
        return x >= 0 && y >= 0 && x < kSize.x && y < kSize.y;
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(ShadowTest, TheBoxShadowsTheFloorWhereTheSunSaysAndNothingElse) {
    renderer().settings().shadows = false;
    const engine::Bitmap unshadowed = Capture("shadows-off");
    renderer().settings().shadows = true;
    const engine::Bitmap shadowed = Capture("shadows-on");

    // Without shadows the floor is one colour all over: the sun's light on
    // it is the same everywhere.
    int x = 0;
    int y = 0;
    ASSERT_TRUE(PixelOf({-2.0f, 0.0f, 0.0f}, x, y));
    const Rgb floor = Pixel(unshadowed, x, y);
    ASSERT_GT(floor.brightness(), 450);

    // Floor points seen past the box, a finger's width clear of the
    // shadow's edge, whose filtered rim may be either.
    const Vec3 margin(0.12f);
    int inShadow = 0;
    int inLight = 0;
    for (float fx = -4.0f; fx <= 4.0f; fx += 0.05f) {
        for (float fz = -4.0f; fz <= 4.0f; fz += 0.05f) {
            const Vec3 point(fx, 0.0f, fz);
            if (!PixelOf(point, x, y) || Pixel(unshadowed, x, y).distance(floor) > 1) {
                continue;
            }
            if (SunBlocked(point, kBoxLow + margin, kBoxHigh - margin)) {
                ++inShadow;
                EXPECT_LT(Pixel(shadowed, x, y).brightness(), floor.brightness() / 2)
                    << "not shadowed at " << fx << ", " << fz;
            } else if (!SunBlocked(point, kBoxLow - margin, kBoxHigh + margin)) {
                ++inLight;
                EXPECT_LE(Pixel(shadowed, x, y).distance(floor), 1)
                    << "shadowed out in the sun at " << fx << ", " << fz;
            }
        }
    }
    EXPECT_GT(inShadow, 300) << "too little of the shadow is seen to judge it";
    EXPECT_GT(inLight, 3000);

    // The box's faces, the lit ones at a slant to the sun among them, look
    // as they do without shadows: nothing shadows them, themselves
    // included.
    int boxPixels = 0;
    for (int py = 0; py < kSize.y; ++py) {
        for (int px = 0; px < kSize.x; ++px) {
            const Rgb plain = Pixel(unshadowed, px, py);
            if (plain.distance(floor) > 1 && plain != ToRgb(kBackground)) {
                ++boxPixels;
                EXPECT_LE(Pixel(shadowed, px, py).distance(plain), 1) << px << ", " << py;
            }
        }
    }
    EXPECT_GT(boxPixels, 400);
}

}  // namespace
}  // namespace testing_support
