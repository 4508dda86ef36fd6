/*
 * Checks the mask that darkens the screen around one control: the mesh it builds and the touches
 * it lets through. A test sets a target, runs Frame and then reads the mesh, since the geometry is
 * checked only after the interface has been painted. A target gives eight vertices, an outer and
 * an inner rectangle, and no target gives four. The same hole decides where a touch passes to the
 * control below.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiDrawList.h"
#include "game/menus/GuideMask.h"
#include "tests/game/menus/GuideTest.h"

namespace {

using engine::Vec2;

class GuideMaskTest : public testing_support::GuideTest {
protected:
    // These tests use the mask without the tutorial that would show it, so it is switched on here.
    GuideMaskTest() { mask->gameObject().setActive(true); }

    // A frame as the player sees it: the hooks, then the interface drawn.
    void Frame() {
        // The Step comes first so that the mask has seen where its control now is before paint
        // asks for the mesh.
        Step();
        engine().ui().paint(engine().screenSize(), list);
    }

    std::vector<Vec2> Positions() {
        std::vector<Vec2> positions;
        for (const engine::UiVertex& vertex : mask->mesh().vertices) {
            positions.push_back(vertex.position);
        }
        return positions;
    }

    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre whatever the pivot.
    static Vec2 Centre(const engine::RectTransform& rect) {
        const auto corners = rect.worldCorners();
        return Vec2(corners[0] + corners[2]) * 0.5f;
    }

    engine::UiDrawList list;
};

TEST_F(GuideMaskTest, TheFrameRunsFromTheMasksEdgesToTheHole) {
    // A pivot off the centre puts the mask's origin at (480, 810) on screen.
    mask->rectTransform()->setPivot({0.25f, 0.75f});
    mask->setColor({0.0f, 0.0f, 0.0f, 0.5f});
    mask->SetTarget(controls[0]);  // (100, 100) to (250, 180) on screen
    Frame();

    // Positions are relative to the mask's origin on a 1920 by 1080 screen: the left edge is 0 -
    // 480 = -480 and the top 1080 - 810 = 270. The hole's top left corner is (100 - 480, 180 -
    // 810) = (-380, -630). Both rectangles start at the top left and run clockwise, outer corners
    // 0 to 3 first, then the hole's 4 to 7.
    const std::vector<Vec2> expected = {
        {-480.0f, 270.0f},  {1440.0f, 270.0f},  {1440.0f, -810.0f}, {-480.0f, -810.0f},
        {-380.0f, -630.0f}, {-230.0f, -630.0f}, {-230.0f, -710.0f}, {-380.0f, -710.0f},
    };
    const std::vector<Vec2> positions = Positions();
    ASSERT_EQ(positions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(positions[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(positions[i].y, expected[i].y, 1e-3f);
        EXPECT_EQ(mask->mesh().vertices[i].color, mask->color());
    }
    // Each band between an outer edge and the matching hole edge takes two triangles. The top one
    // is 4, 0, 1 and 4, 1, 5; right, bottom and left follow, and the last wraps round to vertices
    // 0 and 4. No triangle covers the hole.
    const std::vector<uint32_t> bands = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6,
                                         6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4};
    EXPECT_EQ(mask->mesh().indices, bands);
}

TEST_F(GuideMaskTest, WithoutATargetTheMaskCoversItsRectangleAndTakesEveryTouch) {
    Frame();
    ASSERT_EQ(mask->mesh().vertices.size(), 4u);
    const engine::UiRect area = mask->rectTransform()->rect();
    // Without a hole the vertices start at the minimum corner, not at the top left as they do with
    // one.
    EXPECT_EQ(mask->mesh().vertices[0].position, area.min);
    EXPECT_EQ(mask->mesh().vertices[2].position, area.max());

    const Vec2 onSandbox = Centre(*controls[0]);
    EXPECT_TRUE(mask->isRaycastLocationValid(onSandbox));
    Tap(onSandbox);
    EXPECT_EQ(Clicks("Sandbox_Btn"), 0);
}

TEST_F(GuideMaskTest, OnlyTouchesInsideTheHoleReachTheControlBelow) {
    mask->SetTarget(controls[0]);
    Frame();
    // True means that the mask takes the touch itself, so inside the hole the answer has to be
    // false.
    EXPECT_FALSE(mask->isRaycastLocationValid(Centre(*controls[0])));
    EXPECT_TRUE(mask->isRaycastLocationValid(Centre(*controls[1])));
    EXPECT_TRUE(mask->isRaycastLocationValid({1000.0f, 900.0f}));

    Tap(Centre(*controls[0]));
    Tap(Centre(*controls[1]));
    EXPECT_EQ(Clicks("Sandbox_Btn"), 1);
    EXPECT_EQ(Clicks("Paper"), 0);

    // The hole is gone with its control: the mask takes that touch too.
    world().destroy(controls[0]->gameObject());
    // Paper is moved to where the hole was. Had the hole outlived its control, the tap on Paper's
    // centre would go through and count as a click.
    controls[1]->setAnchoredPosition({100.0f, 100.0f});
    Frame();
    Tap(Centre(*controls[1]));
    EXPECT_EQ(Clicks("Paper"), 0);
    EXPECT_EQ(mask->mesh().vertices.size(), 4u);
}

TEST_F(GuideMaskTest, TheMeshIsRebuiltOnlyInFramesInWhichTheHoleMoved) {
    mask->SetTarget(controls[0]);
    Frame();
    // Later checks count from this number, so they don't depend on how many builds the set-up
    // needed.
    const int first = mask->builds;
    Frame();
    Frame();
    EXPECT_EQ(mask->builds, first);

    // The hole follows its control as it moves and as it grows.
    controls[0]->setAnchoredPosition({300.0f, 400.0f});
    Frame();
    EXPECT_EQ(mask->builds, first + 1);
    controls[0]->setSizeDelta({200.0f, 80.0f});
    Frame();
    Frame();
    // Two frames follow the resize but only the first may rebuild, which brings the total to one
    // for the move and one for the growth.
    EXPECT_EQ(mask->builds, first + 2);
    const std::vector<Vec2> positions = Positions();
    ASSERT_EQ(positions.size(), 8u);
    // The mask's origin is the screen's centre (960, 540).
    EXPECT_NEAR(positions[7].x, 300.0f - 960.0f, 1e-3f);
    // Vertex 7 is the hole's lower left corner and vertex 5 its upper right one, so together they
    // check position and size: 300 + 200 = 500 across and 400 + 80 = 480 up.
    EXPECT_NEAR(positions[7].y, 400.0f - 540.0f, 1e-3f);
    EXPECT_NEAR(positions[5].x, 500.0f - 960.0f, 1e-3f);
    EXPECT_NEAR(positions[5].y, 480.0f - 540.0f, 1e-3f);

    // Dropping the target closes the hole once.
    mask->SetTarget(nullptr);
    Frame();
    Frame();
    EXPECT_EQ(mask->builds, first + 3);
    EXPECT_EQ(mask->mesh().vertices.size(), 4u);
}

}  // namespace
