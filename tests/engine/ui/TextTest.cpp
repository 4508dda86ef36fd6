/*
 * Lays out labels and checks the quads they paint. Glyphs() paints the UI into the fixture's draw
 * list and returns one box for each glyph. Coverage() reads the atlas behind that same list, so it
 * describes the last paint and needs Glyphs() to have run first. Positions are compared with some
 * pixels to spare, because a letter's shape seldom fills its line exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/image/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Font;
using engine::Text;
using engine::TextAnchor;
using engine::UiDrawList;
using engine::Vec2;

// The glyph quads of the draw list: lower-left and upper-right corners.
struct Box {
    Vec2 min;
    Vec2 max;
};

class TextTest : public testing_support::UiTest {
protected:
    std::vector<Box> Glyphs() {
        engine().ui().paint(engine().screenSize(), list);
        std::vector<Box> boxes;
        // Each glyph has four vertices: the first is the lower left and the third the upper right.
        // The label is the only thing these tests paint, so every quad is a letter.
        for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
            boxes.push_back({list.vertices[i].position, list.vertices[i + 2].position});
        }
        return boxes;
    }

    static void ExpectInside(const std::vector<Box>& boxes, Vec2 min, Vec2 max) {
        for (const Box& box : boxes) {
            EXPECT_GE(box.min.x, min.x);
            EXPECT_GE(box.min.y, min.y);
            EXPECT_LE(box.max.x, max.x);
            EXPECT_LE(box.max.y, max.y);
        }
    }

    // The highest coverage in the atlas under a glyph quad's texture coordinates.
    uint8_t Coverage(size_t glyph) const {
        // The first command's bitmap is used whichever glyph is asked for, so the caller has to
        // check beforehand that there is one command and that its bitmap is not null.
        const engine::Bitmap& atlas = *list.commands.front().bitmap;
        const Vec2 uvLowerLeft = list.vertices[glyph * 4].uv;
        const Vec2 uvUpperRight = list.vertices[glyph * 4 + 2].uv;
        const int x0 = static_cast<int>(uvLowerLeft.x * atlas.width);
        const int x1 = static_cast<int>(uvUpperRight.x * atlas.width);
        // Rows count downwards in the atlas while the screen's y grows upwards, so the quad's
        // upper edge gives the smaller row.
        const int y0 = static_cast<int>(uvUpperRight.y * atlas.height);
        const int y1 = static_cast<int>(uvLowerLeft.y * atlas.height);
        uint8_t highest = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                highest = std::max(highest, atlas.pixels[static_cast<size_t>(y) * atlas.width + x]);
            }
        }
        return highest;
    }

    Text& Label(Vec2 lowerLeft, Vec2 size, std::string_view content) {
        Text& text = Panel("Label", lowerLeft, size).gameObject().addComponent<Text>();
        text.setText(content);
        text.setFontSize(40);
        return text;
    }

    UiDrawList list;
};

TEST_F(TextTest, WrappedLinesStayInsideTheRectangle) {
    ASSERT_TRUE(Font::standard()->loaded()) << "the system font package is missing";
    Text& text = Label({100.0f, 100.0f}, {300.0f, 400.0f}, "Explore more areas and build");
    const std::vector<Box> boxes = Glyphs();
    ASSERT_EQ(boxes.size(), 24u) << "every letter but the spaces";
    ExpectInside(boxes, {100.0f, 100.0f}, {400.0f, 500.0f});
    // More than one line: the last glyph sits lower than the first.
    EXPECT_LT(boxes.back().max.y, boxes.front().min.y);
    // Upper left: the first line starts at the left edge, near the top.
    EXPECT_NEAR(boxes.front().min.x, 100.0f, 6.0f);
    // The rectangle's top is at 500, so the first letter has to reach within one font size, 40, of
    // it.
    EXPECT_GT(boxes.front().max.y, 460.0f);

    // Without wrapping the text runs on in one line, past the right edge.
    text.setWrap(false);
    const std::vector<Box> oneLine = Glyphs();
    // The tolerance allows for letters of different shapes but is well below the font size of 40,
    // so a second line would fail.
    EXPECT_NEAR(oneLine.back().min.y, oneLine.front().min.y, 12.0f);
    EXPECT_GT(oneLine.back().max.x, 400.0f);
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
    // Without the font there would be no boxes, and front() and back() below must not be called on
    // an empty vector.
    ASSERT_TRUE(Font::standard()->loaded());
    Text& text = Label({100.0f, 100.0f}, {600.0f, 400.0f}, "Sandbox");
    text.setAlignment(TextAnchor::MiddleCenter);
    std::vector<Box> boxes = Glyphs();
    const float left = boxes.front().min.x;
    const float right = boxes.back().max.x;
    EXPECT_NEAR((left + right) * 0.5f, 400.0f, 6.0f);
    // Letters differ in height, so the tallest one marks the top. A line of 40 centred on y = 300
    // should reach about 320.
    const float top = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
                          return a.max.y < b.max.y;
                      })->max.y;
    EXPECT_NEAR(top, 300.0f + 20.0f, 15.0f);

    text.setAlignment(TextAnchor::LowerRight);
    boxes = Glyphs();
    EXPECT_NEAR(boxes.back().max.x, 700.0f, 6.0f);
    ExpectInside(boxes, {100.0f, 100.0f}, {700.0f, 500.0f});
    EXPECT_LT(boxes.front().min.y, 130.0f);
}

TEST_F(TextTest, ChineseTextWrapsBetweenCharactersAndHasCoverage) {
    ASSERT_TRUE(Font::standard()->loaded());
    // Twenty characters in a box a few characters wide.
    Label({0.0f, 0.0f}, {200.0f, 600.0f}, "探索更多的区域，尽情打造属于你的沙盒世界吧");
    const std::vector<Box> boxes = Glyphs();
    // The comma has a quad too, which makes 21. There are no spaces to break at, and about five
    // characters of size 40 fit across 200.
    ASSERT_EQ(boxes.size(), 21u);
    ExpectInside(boxes, {0.0f, 0.0f}, {200.0f, 600.0f});
    ASSERT_EQ(list.commands.size(), 1u);
    const engine::Bitmap* atlas = list.commands.front().bitmap;
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->format, engine::Bitmap::Format::Alpha8);
    EXPECT_GT(atlas->version, 0u);
    for (size_t glyph = 0; glyph < boxes.size(); ++glyph) {
        // Coverage goes from 0 to 255. A glyph whose patch of the atlas was never filled would
        // give 0 here, even with its quad in the right place.
        EXPECT_GT(Coverage(glyph), 128) << "glyph " << glyph;
    }
}

TEST_F(TextTest, ALabelIsRebuiltWhenItsTextChanges) {
    ASSERT_TRUE(Font::standard()->loaded());
    Text& text = Label({0.0f, 0.0f}, {400.0f, 100.0f}, "100");
    EXPECT_EQ(Glyphs().size(), 3u);
    text.setText("87.5");
    // The decimal point counts as a glyph. The same label is painted again each time, so a stale
    // layout would still give 3.
    EXPECT_EQ(Glyphs().size(), 4u);
    text.setText("");
    EXPECT_TRUE(Glyphs().empty());
}

// Making the font does not throw: the object exists, a glyph lookup gives null, and a label that
// uses it paints no quads.
TEST_F(TextTest, AMissingFontIsALogLineAndEmptyText) {
    auto missing = std::make_shared<Font>("no-such-font.ttc");
    EXPECT_FALSE(missing->loaded());
    EXPECT_TRUE(log.contains("Font: cannot open no-such-font.ttc; text stays empty"));
    EXPECT_EQ(missing->glyph(U'A', 32), nullptr);
    Text& text = Label({0.0f, 0.0f}, {400.0f, 100.0f}, "Hello");
    text.setFont(missing);
    EXPECT_TRUE(Glyphs().empty());
}

}  // namespace
