/*
 * Checks how anchors, pivots, sizes and the canvas scale turn into corners on the screen, and how
 * a screen point is turned back into a rectangle's own coordinates. Tests build small trees under
 * the fixture's canvas and compare them with numbers worked out by hand. Sizes are set in canvas
 * units but corners come back in screen pixels, so expected lengths are multiplied by the scale
 * factor, which is 1 at 1920 × 1080. Corners run lower left, upper left, upper right, lower right.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// A failed check does not end the test, so one run reports each axis that is wrong, with the text
// saying which corner or size was meant.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class RectTransformTest : public testing_support::UiTest {};

struct ScreenCase : testing_support::NamedCase {
    Vec2 screen;
    float scale;
};

class CanvasScalingTest : public RectTransformTest,
                          public ::testing::WithParamInterface<ScreenCase> {};

// A corner button, a centred panel and a full-width bar keep their places
// relative to the screen whatever its size and aspect.
TEST_P(CanvasScalingTest, LayoutFollowsTheScreen) {
    const ScreenCase& c = GetParam();
    engine().setScreenSize(c.screen);

    RectTransform& corner = Panel("Corner", {0.0f, 0.0f}, {200.0f, 100.0f});
    // With anchors and pivot both at the upper right, the position is a margin of 20 canvas units.
    // The size of 200 × 100 puts the lower left 220 and 120 in. On 1280 × 720, at a scale of 2/3,
    // the upper right lands at about (1266.7, 706.7).
    corner.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    corner.setPivot({1.0f, 1.0f});
    corner.setAnchoredPosition({-20.0f, -20.0f});
    RectTransform& centred = RectTransform::create(world(), "Centred", &canvasRect);
    centred.setSizeDelta({400.0f, 300.0f});
    RectTransform& bar = Panel("Bar", {0.0f, 0.0f}, {0.0f, 80.0f});
    // The anchors span the parent's width and the size's x is added to that span, so 0 means
    // exactly as wide as the screen. The y anchors are equal, so 80 is the height itself.
    bar.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    Step();

    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    const float s = c.scale;
    const auto cornerCorners = corner.worldCorners();
    ExpectNear(cornerCorners[2], {c.screen.x - 20.0f * s, c.screen.y - 20.0f * s, 0.0f},
               "the corner button's upper right");
    ExpectNear(cornerCorners[0], {c.screen.x - 220.0f * s, c.screen.y - 120.0f * s, 0.0f},
               "the corner button's lower left");
    const auto centredCorners = centred.worldCorners();
    ExpectNear((centredCorners[0] + centredCorners[2]) * 0.5f, {c.screen * 0.5f, 0.0f},
               "the panel's centre");
    ExpectNear(centredCorners[2] - centredCorners[0], {400.0f * s, 300.0f * s, 0.0f},
               "the panel's size");
    const auto barCorners = bar.worldCorners();
    ExpectNear(barCorners[0], {0.0f, 0.0f, 0.0f}, "the bar's lower left");
    ExpectNear(barCorners[2], {c.screen.x, 80.0f * s, 0.0f}, "the bar's upper right");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalingTest,
    ::testing::Values(ScreenCase{{"Reference"}, {1920.0f, 1080.0f}, 1.0f},
                      ScreenCase{{"SmallerSameAspect"}, {1280.0f, 720.0f}, 2.0f / 3.0f},
                      // 2400 / 1920 = 1.25 wide, 1 high: the log blend gives sqrt(1.25).
                      ScreenCase{{"WidePhone"}, {2400.0f, 1080.0f}, 1.1180340f}),
    testing_support::CaseName());

// 0 takes the width's ratio alone, 2400 / 1920 = 1.25, and 1 the height's, 1080 / 1080 = 1. The
// canvas's size is the screen's divided by the scale, hence 2400 wide at a scale of 1.
TEST_F(RectTransformTest, CanvasMatchesWidthOrHeightAtTheEnds) {
    engine().setScreenSize({2400.0f, 1080.0f});
    canvas.setMatchWidthOrHeight(0.0f);
    EXPECT_NEAR(canvas.scaleFactor(), 1.25f, 1e-5f);
    canvas.setMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(canvas.scaleFactor(), 1.0f, 1e-5f);
    EXPECT_NEAR(canvas.size().x, 2400.0f, 1e-3f);
}

TEST_F(RectTransformTest, WorldCornersFollowPivotScaleAndRotation) {
    RectTransform& parent = Panel("Parent", {100.0f, 200.0f}, {400.0f, 300.0f});
    RectTransform& child = RectTransform::create(world(), "Child", &parent);
    child.setPivot({0.0f, 1.0f});
    child.setSizeDelta({100.0f, 50.0f});
    child.setAnchoredPosition({10.0f, 20.0f});
    // Anchored at the parent's centre (300, 350); the pivot is the upper left.
    auto corners = child.worldCorners();
    // The offset (10, 20) puts the pivot at (310, 370); the rectangle reaches 100 to the right of
    // it and 50 down.
    ExpectNear(corners[0], {310.0f, 320.0f, 0.0f}, "lower left");
    ExpectNear(corners[1], {310.0f, 370.0f, 0.0f}, "upper left");
    ExpectNear(corners[2], {410.0f, 370.0f, 0.0f}, "upper right");
    ExpectNear(corners[3], {410.0f, 320.0f, 0.0f}, "lower right");

    child.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    corners = child.worldCorners();
    // The upper left stays, so the bottom goes to 370 - 100 = 270 and the right edge to 310 + 200
    // = 510.
    ExpectNear(corners[0], {310.0f, 270.0f, 0.0f}, "scaled about the pivot");
    ExpectNear(corners[2], {510.0f, 370.0f, 0.0f}, "scaled about the pivot");

    // A quarter turn about the view axis moves the upper left corner down
    // the screen's left side.
    child.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    child.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    corners = child.worldCorners();
    ExpectNear(corners[1], {310.0f, 370.0f, 0.0f}, "the pivot stays");
    const Vec3 topEdge = corners[2] - corners[1];
    EXPECT_NEAR(topEdge.x, 0.0f, 1e-3f) << "the top edge now runs up or down the screen";
    EXPECT_NEAR(std::abs(topEdge.y), 100.0f, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointAndContainment) {
    engine().setScreenSize({1280.0f, 720.0f});
    RectTransform& pad = RectTransform::create(world(), "Pad", &canvasRect);
    pad.setSizeDelta({300.0f, 300.0f});
    pad.setPivot({0.0f, 0.0f});
    pad.setAnchoredPosition({-150.0f, -150.0f});
    Step();
    // The pad's lower left is at the screen's centre minus 100 screen pixels
    // (150 canvas units at a scale of 2/3).
    Vec2 local{0.0f};
    ASSERT_TRUE(pad.screenPointToLocalPoint({540.0f, 260.0f}, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // Local points are measured from the pivot in canvas units: (100, 200) pixels from the lower
    // left, divided by 2/3, is (150, 300).
    ASSERT_TRUE(pad.screenPointToLocalPoint({640.0f, 460.0f}, local));
    EXPECT_NEAR(local.x, 150.0f, 1e-3f);
    EXPECT_NEAR(local.y, 300.0f, 1e-3f);

    // The pad covers 540..740 x 260..460 on the screen; these points lie one pixel inside or
    // outside its edges.
    EXPECT_TRUE(pad.containsScreenPoint({541.0f, 261.0f}));
    EXPECT_TRUE(pad.containsScreenPoint({739.0f, 459.0f}));
    EXPECT_FALSE(pad.containsScreenPoint({539.0f, 300.0f}));
    EXPECT_FALSE(pad.containsScreenPoint({600.0f, 461.0f}));

    // Turned edge-on to the screen it covers nothing, and says so.
    pad.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // The pad's plane now runs along the line of sight, so a screen point has no single place on
    // it.
    EXPECT_FALSE(pad.screenPointToLocalPoint({600.0f, 300.0f}, local));
    EXPECT_FALSE(pad.containsScreenPoint({600.0f, 300.0f}));
    // Scaled to nothing likewise.
    pad.transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    pad.transform().setLocalScale({0.0f, 0.0f, 0.0f});
    // This is the pivot, the one point the pad has shrunk to, and even that is not contained.
    EXPECT_FALSE(pad.containsScreenPoint({540.0f, 260.0f}));
}

TEST_F(RectTransformTest, BoundsOfOneRectangleInAnother) {
    // A full-screen mask with a centred pivot, and a button in another branch.
    RectTransform& mask = RectTransform::create(world(), "Mask", &canvasRect);
    mask.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    mask.setSizeDelta({0.0f, 0.0f});
    RectTransform& group = Panel("Group", {1000.0f, 100.0f}, {500.0f, 500.0f});
    group.transform().setLocalScale({0.5f, 0.5f, 1.0f});
    // The group's pivot is its lower left, so that corner stays at (1000, 100) while the content
    // is halved: the button's offset becomes (50, 100) and its size 100 x 50.
    RectTransform& button = Panel("Button", {100.0f, 200.0f}, {200.0f, 100.0f}, &group);

    // The button covers screen 1050..1150 x 200..250; the mask's origin is
    // the screen's centre (960, 540).
    const engine::UiBounds bounds = mask.boundsOf(button);
    ExpectNear(bounds.min, {90.0f, -340.0f, 0.0f}, "min");
    ExpectNear(bounds.max, {190.0f, -290.0f, 0.0f}, "max");

    // Moving the group moves the bounds with it.
    group.setAnchoredPosition({1100.0f, 100.0f});
    ExpectNear(mask.boundsOf(button).min, {190.0f, -340.0f, 0.0f}, "after the move");
}

TEST_F(RectTransformTest, AChildFollowsItsParentsNewSize) {
    RectTransform& parent = Panel("Parent", {0.0f, 0.0f}, {400.0f, 200.0f});
    RectTransform& fill = RectTransform::create(world(), "Fill", &parent);
    fill.setAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    fill.setSizeDelta({0.0f, 0.0f});
    // The fill spans the left half of its parent, so it should now be 400 wide. No frame is run
    // before the corners are read, so they must take in the new size without one.
    parent.setSizeDelta({800.0f, 200.0f});
    const auto corners = fill.worldCorners();
    ExpectNear(corners[0], {0.0f, 0.0f, 0.0f}, "lower left");
    ExpectNear(corners[2], {400.0f, 200.0f, 0.0f}, "upper right");
    EXPECT_EQ(fill.rect().size, Vec2(400.0f, 200.0f));
}

}  // namespace
