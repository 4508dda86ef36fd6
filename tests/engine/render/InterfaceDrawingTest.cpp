#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

using engine::RectTransform;
using engine::Vec2;

const engine::Color kBackground = FromRgb(0, 0, 51);

// The interface service drawn by the real renderer over a plain background.
class InterfaceDrawingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        AddCamera({0, 0, 0}, kBackground);
        renderer().setUiPainter(&engine().ui());
        canvas = &RectTransform::create(world(), "Canvas");
        canvas->gameObject().addComponent<engine::Canvas>();
    }

    // A rectangle whose lower-left corner sits at `lowerLeft` (canvas units)
    // of the canvas's lower-left corner.
    RectTransform& Panel(const std::string& name, Vec2 lowerLeft, Vec2 size) {
        RectTransform& rect = RectTransform::create(world(), name, canvas);
        rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.setPivot({0.0f, 0.0f});
        rect.setAnchoredPosition(lowerLeft);
        rect.setSizeDelta(size);
        return rect;
    }

    // The rectangle's pixels on the picture: left, top, right, bottom, from
    // the picture's upper left (right and bottom exclusive).
    static glm::ivec4 PixelRect(const RectTransform& rect) {
        const auto corners = rect.worldCorners();
        const int height = kSize.y;
        return {static_cast<int>(std::lround(corners[0].x)),
                height - static_cast<int>(std::lround(corners[1].y)),
                static_cast<int>(std::lround(corners[2].x)),
                height - static_cast<int>(std::lround(corners[0].y))};
    }

    RectTransform* canvas = nullptr;
};

TEST_F(InterfaceDrawingTest, ARedImageCoversExactlyItsRectangle) {
    RectTransform& rect = Panel("Red", {240.0f, 180.0f}, {720.0f, 450.0f});
    rect.gameObject().addComponent<engine::Image>().setColor(FromRgb(255, 0, 0));

    const engine::Bitmap picture = Capture("red-image");
    const glm::ivec4 area = PixelRect(rect);
    ASSERT_GT(area.z - area.x, 10);
    ASSERT_GT(area.w - area.y, 10);
    const Rgb red{255, 0, 0};
    const Rgb background = ToRgb(kBackground);
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const bool inside = x >= area.x && x < area.z && y >= area.y && y < area.w;
            ASSERT_EQ(Pixel(picture, x, y), inside ? red : background) << x << ", " << y;
        }
    }
}

TEST_F(InterfaceDrawingTest, AChineseLabelDrawsGlyphsInsideItsRectangle) {
    RectTransform& rect = Panel("Label", {120.0f, 300.0f}, {1680.0f, 480.0f});
    auto& label = rect.gameObject().addComponent<engine::Text>();
    label.setFontSize(360);
    label.setColor(FromRgb(255, 255, 255));
    label.setText("沙盒世界");

    const engine::Bitmap picture = Capture("chinese-label");
    const glm::ivec4 area = PixelRect(rect);
    int lit = 0;
    int litOutside = 0;
    int columnsWithInk = 0;
    for (int x = 0; x < kSize.x; ++x) {
        bool ink = false;
        for (int y = 0; y < kSize.y; ++y) {
            if (Pixel(picture, x, y).brightness() > 300) {
                const bool inside = x >= area.x && x < area.z && y >= area.y && y < area.w;
                (inside ? lit : litOutside) += 1;
                ink = true;
            }
        }
        columnsWithInk += ink ? 1 : 0;
    }
    // Four glyphs of many strokes: plenty of ink, spread across the line,
    // and none of it outside the label.
    EXPECT_GT(lit, 200);
    EXPECT_GT(columnsWithInk, 40);
    EXPECT_EQ(litOutside, 0);
}

}  // namespace
}  // namespace testing_support
