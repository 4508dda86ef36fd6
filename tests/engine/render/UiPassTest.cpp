/*
 * Feeds hand-made draw lists to the renderer's interface pass and checks the pixels, the texture
 * counters and the log. The fixture registers a painter; each test stores a function in it, which
 * the renderer calls during the next frame. List positions are in pixels from the lower left,
 * while picture rows count from the top, so a height h above the bottom is read at row kSize.y -
 * h.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/detail/TextureCache.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

using engine::Color;
using engine::Vec2;

const Color kBackground = FromRgb(0, 0, 51);

// Paints whatever the test puts into it.
class ListPainter : public engine::UiPainter {
public:
    // May be left empty, in which case the painter adds nothing to the list.
    std::function<void(Vec2, engine::UiDrawList&)> draw;
    Vec2 lastScreenSize{0.0f};

    void paint(Vec2 screenSize, engine::UiDrawList& out) override {
        lastScreenSize = screenSize;
        if (draw) {
            draw(screenSize, out);
        }
    }
};

// Appends a quad and the command that draws it, so several calls can fill one list. The corners go
// round from the lower left, and v is 1 at the bottom and 0 at the top, because a bitmap's first
// row is its upper one. Without a bitmap the quad is plain colour.
void AddQuad(engine::UiDrawList& list, Vec2 lowerLeft, Vec2 upperRight, Color color,
             const engine::Bitmap* bitmap = nullptr) {
    // Indices count from the start of the whole list: a second quad gets vertices 4 to 7, indices
    // 4, 5, 6, 4, 6, 7 and a command that starts at index 6.
    const auto first = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back({lowerLeft, {0, 1}, color});
    list.vertices.push_back({{upperRight.x, lowerLeft.y}, {1, 1}, color});
    list.vertices.push_back({upperRight, {1, 0}, color});
    list.vertices.push_back({{lowerLeft.x, upperRight.y}, {0, 0}, color});
    const auto firstIndex = static_cast<uint32_t>(list.indices.size());
    list.indices.insert(list.indices.end(),
                        {first, first + 1, first + 2, first, first + 2, first + 3});
    list.commands.push_back({bitmap, firstIndex, 6});
}

// The pixels are not checked against the size, which lets a test make a malformed bitmap on
// purpose.
engine::Bitmap MakeBitmap(int32_t width, int32_t height, engine::Bitmap::Format format,
                          std::vector<uint8_t> pixels) {
    engine::Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.format = format;
    bitmap.pixels = std::move(pixels);
    return bitmap;
}

class UiPassTest : public RenderTest {
protected:
    void SetUp() override {
        // The base class creates the renderer, so it has to go first.
        RenderTest::SetUp();
        AddCamera({0, 0, 0}, kBackground);
        renderer().setUiPainter(&painter);
    }
    // The renderer is given this member's address. TearDown releases the renderer before the
    // fixture's members are destroyed, so the painter outlives it.
    ListPainter painter;
};

// From x 10 to 60 and from y 20 to 50 counted from the bottom: in the
// picture (rows from the top) that is rows 70 to 99.
TEST_F(UiPassTest, PlainQuadCoversExactlyItsRectangle) {
    painter.draw = [](Vec2, engine::UiDrawList& list) {
        AddQuad(list, {10, 20}, {60, 50}, Color(1, 0, 0, 1));
    };
    const engine::Bitmap picture = Capture("ui-quad");
    EXPECT_EQ(painter.lastScreenSize, Vec2(kSize));
    int covered = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool inside = x >= 10 && x < 60 && y >= kSize.y - 50 && y < kSize.y - 20;
            const Rgb expected = inside ? Rgb{255, 0, 0} : ToRgb(kBackground);
            ASSERT_EQ(Pixel(picture, x, y), expected) << x << ", " << y;
            covered += inside;
        }
    }
    // Makes sure the expected rectangle lay wholly inside the picture.
    EXPECT_EQ(covered, 50 * 30);
}

TEST_F(UiPassTest, CommandsDrawInOrderWithAlphaBlending) {
    painter.draw = [](Vec2, engine::UiDrawList& list) {
        AddQuad(list, {0, 0}, {100, 100}, Color(1, 0, 0, 1));
        AddQuad(list, {50, 0}, {100, 100}, Color(0, 1, 0, 0.5f));
    };
    const engine::Bitmap picture = Capture("ui-blend");
    EXPECT_EQ(Pixel(picture, 25, kSize.y - 10), (Rgb{255, 0, 0}));
    const Rgb blended = Pixel(picture, 75, kSize.y - 10);
    // Half green over full red leaves half of each, about 128, with some room for rounding.
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.g, 128, 2);
}

// A 2x2 bitmap: the upper-left texel is the one at uv (0, 0).
TEST_F(UiPassTest, BitmapsAreDrawnTopRowFirst) {
    const engine::Bitmap bitmap =
        MakeBitmap(2, 2, engine::Bitmap::Format::Rgba8,
                   {255, 0, 0, 255, 0, 255, 0, 255,        // top: red, green
                    0, 0, 255, 255, 255, 255, 255, 255});  // bottom: blue, white
    painter.draw = [&bitmap](Vec2, engine::UiDrawList& list) {
        AddQuad(list, {0, 0}, {100, 100}, Color(1.0f), &bitmap);
    };
    const engine::Bitmap picture = Capture("ui-bitmap");
    // The quad's upper left is 100 pixels up, 20 rows from the picture's top.
    EXPECT_EQ(Pixel(picture, 10, 30), (Rgb{255, 0, 0}));
    // The samples are 10 pixels in from the quad's edges, at u or v near 0.1 or 0.9, far from the
    // middle where the texels meet.
    EXPECT_EQ(Pixel(picture, 90, 30), (Rgb{0, 255, 0}));
    EXPECT_EQ(Pixel(picture, 10, 110), (Rgb{0, 0, 255}));
}

TEST_F(UiPassTest, CoverageBitmapTakesTheVertexColourAndUploadsOnlyWhenChanged) {
    engine::Bitmap coverage = MakeBitmap(1, 1, engine::Bitmap::Format::Alpha8, {255});
    painter.draw = [&coverage](Vec2, engine::UiDrawList& list) {
        AddQuad(list, {0, 0}, {40, 40}, Color(0, 1, 1, 1), &coverage);
    };
    EXPECT_EQ(Pixel(Capture("ui-coverage"), 20, kSize.y - 20), (Rgb{0, 255, 255}));
    // Taken after the first frame has uploaded the bitmap, so three further frames must add
    // nothing.
    const uint64_t uploads = renderer().textures().uploads();
    Step(3);
    EXPECT_EQ(renderer().textures().uploads(), uploads);

    coverage.pixels = {0};
    coverage.markChanged();
    // Coverage 0 makes the quad invisible, so the background shows only if the new pixels reached
    // the texture.
    EXPECT_EQ(Pixel(Capture("ui-coverage-cleared"), 20, kSize.y - 20), ToRgb(kBackground));
    EXPECT_EQ(renderer().textures().uploads(), uploads + 1);
}

TEST_F(UiPassTest, ATextureNoFrameDrawsForAWhileIsDeletedAndComesBackWhenDrawnAgain) {
    const engine::Bitmap kept = MakeBitmap(1, 1, engine::Bitmap::Format::Alpha8, {255});
    // The same content as the other bitmap, yet it gets a texture of its own, hence the count of
    // 2.
    const engine::Bitmap left = MakeBitmap(1, 1, engine::Bitmap::Format::Alpha8, {255});
    bool drawLeft = true;
    painter.draw = [&](Vec2, engine::UiDrawList& list) {
        AddQuad(list, {0, 0}, {20, 20}, Color(1.0f), &kept);
        if (drawLeft) {
            AddQuad(list, {40, 0}, {60, 20}, Color(1.0f), &left);
        }
    };
    Step();
    EXPECT_EQ(renderer().textures().size(), 2u);

    drawLeft = false;
    // The idle time first stops 60 frames short of the limit, then the next 120 frames take it 60
    // past. The margin keeps the test from depending on the exact frame of the deletion.
    Step(static_cast<int>(engine::TextureCache::kIdleFrames) - 60);
    EXPECT_EQ(renderer().textures().size(), 2u);
    Step(120);
    EXPECT_EQ(renderer().textures().size(), 1u);

    drawLeft = true;
    const uint64_t uploads = renderer().textures().uploads();
    EXPECT_EQ(Pixel(Capture("ui-texture-back"), 50, kSize.y - 10), (Rgb{255, 255, 255}));
    // Only the deleted texture is uploaded again; the one drawn all along is not.
    EXPECT_EQ(renderer().textures().uploads(), uploads + 1);
}

TEST_F(UiPassTest, BadListsAreRefusedWithALogLine) {
    const engine::Bitmap truncated = MakeBitmap(4, 4, engine::Bitmap::Format::Rgba8, {});
    painter.draw = [&truncated](Vec2, engine::UiDrawList& list) {
        AddQuad(list, {0, 0}, {40, 40}, Color(1, 0, 0, 1), &truncated);
        // The list holds 6 indices, so this command runs far past its end. Only the command is
        // dropped: the quad before it is still drawn.
        list.commands.push_back({nullptr, 0, 600});
    };
    const engine::Bitmap picture = Capture("ui-bad");
    EXPECT_EQ(Pixel(picture, 20, kSize.y - 20), (Rgb{255, 0, 0})) << "drawn as white times red";
    EXPECT_TRUE(log.contains("a bitmap of 4x4 has 0 bytes of pixels, not 64; drawn as white"));
    EXPECT_TRUE(log.contains(
        "an interface draw command runs past the end of its list (0 + 600 of 6 indices); skipped"));

    painter.draw = [](Vec2, engine::UiDrawList& list) {
        AddQuad(list, {0, 0}, {40, 40}, Color(1, 0, 0, 1));
        // A quad has vertices 0 to 3. Unlike a bad command, one bad index makes the renderer
        // refuse the whole list, so the background shows.
        list.indices[0] = 99;
    };
    EXPECT_EQ(Pixel(Capture("ui-bad-index"), 20, kSize.y - 20), ToRgb(kBackground));
    EXPECT_TRUE(
        log.contains("the interface draw list has index 99 but only 4 vertices; not drawn"));
}

}  // namespace
}  // namespace testing_support
