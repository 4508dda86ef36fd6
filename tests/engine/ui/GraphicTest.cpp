/*
 * Paints a test canvas into a draw list and checks the vertices, indices and commands that come
 * out. Tests change a graphic, call Paint and read the shared list, which holds only the latest
 * painting. For a plain image, vertex 0 of its quad is the lower-left corner and vertex 2 the
 * upper-right one, and the position checks rely on that order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/image/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Color;
using engine::Image;
using engine::UiDrawList;
using engine::Vec2;

// A graphic with a mesh of its own: one triangle over its rectangle's lower
// half, counting its builds.
class TriangleGraphic : public engine::Graphic {
public:
    int builds = 0;

protected:
    void populateMesh(engine::UiMesh& mesh) override {
        ++builds;
        const engine::UiRect area = buildRect();
        const uint32_t a = mesh.addVertex(area.min, {0.0f, 0.0f}, color());
        const uint32_t b = mesh.addVertex({area.max().x, area.min.y}, {0.0f, 0.0f}, color());
        const uint32_t c = mesh.addVertex(area.center(), {0.0f, 0.0f}, color());
        mesh.addTriangle(a, b, c);
    }
};

// Makes a 4 × 4 bitmap with four bytes a pixel and a sprite over the 2 × 2 block that starts at x
// 2, y 0. Each call makes a new bitmap, so two of these sprites can be told apart by their bitmap
// pointers.
engine::SpriteRef Checker() {
    auto bitmap = std::make_shared<engine::Bitmap>();
    bitmap->width = 4;
    bitmap->height = 4;
    bitmap->pixels.assign(4 * 4 * 4, 255);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Checker";
    sprite->bitmap = bitmap;
    sprite->origin = {2.0f, 0.0f};
    sprite->size = {2.0f, 2.0f};
    return sprite;
}

class GraphicTest : public testing_support::UiTest {
protected:
    UiDrawList& Paint() {
        engine().ui().paint(engine().screenSize(), list);
        return list;
    }

    UiDrawList list;
};

TEST_F(GraphicTest, ACustomMeshIsRebuiltOnlyWhenMarkedOrResized) {
    engine::RectTransform& rect = Panel("Mask", {0.0f, 0.0f}, {100.0f, 100.0f});
    auto& graphic = rect.gameObject().addComponent<TriangleGraphic>();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        Paint();
    }
    EXPECT_EQ(graphic.builds, 1);
    // Three indices after three paintings: the list starts afresh each time and does not grow.
    EXPECT_EQ(list.indices.size(), 3u);

    // Moving is drawn from the same mesh.
    rect.setAnchoredPosition({500.0f, 500.0f});
    Paint();
    EXPECT_EQ(graphic.builds, 1);
    EXPECT_NEAR(list.vertices[0].position.x, 500.0f, 1e-3f);

    graphic.setVerticesDirty();
    Paint();
    // Painted twice on purpose: the first painting rebuilds and clears the mark, so the count goes
    // from 1 to 2 and not to 3.
    Paint();
    EXPECT_EQ(graphic.builds, 2);
    rect.setSizeDelta({200.0f, 100.0f});
    Paint();
    EXPECT_EQ(graphic.builds, 3);
    // Vertex 1 is the triangle's lower-right corner, at 500 + 200 = 700 once the rectangle is
    // wider.
    EXPECT_NEAR(list.vertices[1].position.x, 700.0f, 1e-3f);
}

TEST_F(GraphicTest, ASmallCanvasDrawsItsImagesAtTheirPixels) {
    engine().setScreenSize({1280.0f, 720.0f});
    Image& red = ImagePanel("Red", {300.0f, 150.0f}, {600.0f, 300.0f});
    red.setColor({1.0f, 0.0f, 0.0f, 1.0f});
    Image& hidden = ImagePanel("Hidden", {0.0f, 0.0f}, {100.0f, 100.0f});
    hidden.gameObject().setActive(false);
    // As a child of the red panel it is drawn straight after it and before the plain panel. This
    // order is what splits the drawing into three commands. The hidden panel adds no vertices at
    // all.
    Image& icon = ImagePanel("Icon", {0.0f, 0.0f}, {30.0f, 30.0f}, red.rectTransform());
    icon.setSprite(Checker());
    ImagePanel("Plain", {0.0f, 0.0f}, {3.0f, 3.0f});

    Paint();
    // Three quads: the red one and the plain one share no bitmap run because
    // the icon lies between them.
    ASSERT_EQ(list.vertices.size(), 12u);
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].bitmap, nullptr);
    EXPECT_EQ(list.commands[1].bitmap, icon.sprite()->bitmap.get());
    // A quad takes six indices, so the icon's run begins right after the red panel's.
    EXPECT_EQ(list.commands[1].firstIndex, 6u);
    EXPECT_EQ(list.commands[2].indexCount, 6u);

    // At 1280 × 720 a canvas unit is 2/3 of a pixel: 300..900 becomes 200..600.
    const engine::UiVertex& lowerLeft = list.vertices[0];
    const engine::UiVertex& upperRight = list.vertices[2];
    EXPECT_NEAR(lowerLeft.position.x, 200.0f, 1e-3f);
    EXPECT_NEAR(lowerLeft.position.y, 100.0f, 1e-3f);
    EXPECT_NEAR(upperRight.position.x, 600.0f, 1e-3f);
    EXPECT_NEAR(upperRight.position.y, 300.0f, 1e-3f);
    EXPECT_EQ(lowerLeft.color, Color(1.0f, 0.0f, 0.0f, 1.0f));

    // The icon shows the sprite's upper-right quarter of its bitmap; v runs
    // down from the bitmap's top.
    EXPECT_EQ(list.vertices[4].uv, Vec2(0.5f, 0.5f));
    EXPECT_EQ(list.vertices[6].uv, Vec2(1.0f, 0.0f));

    // The override sprite wins while set.
    const engine::SpriteRef badge = Checker();
    icon.setOverrideSprite(badge);
    Paint();
    EXPECT_EQ(list.commands[1].bitmap, badge->bitmap.get());

    // Without sprites everything is one plain run; a new colour shows at once.
    icon.setOverrideSprite(nullptr);
    icon.setSprite(nullptr);
    red.setColor({0.0f, 0.0f, 1.0f, 0.5f});
    Paint();
    // All three quads now have no bitmap, so they merge into a single command.
    EXPECT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.vertices[0].color, Color(0.0f, 0.0f, 1.0f, 0.5f));
}

TEST_F(GraphicTest, ADestroyedCanvasIsNoLongerDrawnOrHit) {
    ImagePanel("Panel", {0.0f, 0.0f}, {100.0f, 100.0f});
    Paint();
    ASSERT_EQ(list.vertices.size(), 4u);
    world().destroy(canvasRect.gameObject());
    // Destruction is carried out by the end of a frame, so one has to pass before the canvas is
    // gone from painting and raycasts.
    Step();
    Paint();
    EXPECT_TRUE(list.vertices.empty());
    EXPECT_EQ(engine().ui().raycast({50.0f, 50.0f}), nullptr);
}

TEST_F(GraphicTest, AFilledImageShowsItsPart) {
    Image& bar = ImagePanel("Bar", {100.0f, 100.0f}, {200.0f, 100.0f});
    bar.setType(Image::Type::Filled);
    bar.setFillAmount(0.25f);
    Paint();
    ASSERT_EQ(list.vertices.size(), 4u);
    // A quarter of the width ends at 100 + 200 × 0.25 = 150. The texture coordinate stops at 0.25
    // as well, so the picture is cut off and not squeezed.
    EXPECT_NEAR(list.vertices[2].position.x, 150.0f, 1e-3f);
    EXPECT_NEAR(list.vertices[2].uv.x, 0.25f, 1e-5f);

    bar.setFillMethod(Image::FillMethod::Vertical);
    // Amounts above 1 are clamped when set, as the getter shows.
    bar.setFillAmount(2.0f);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    bar.setFillAmount(0.5f);
    Paint();
    // Filled upwards from the bottom edge: 100 + 100 × 0.5 = 150.
    EXPECT_NEAR(list.vertices[2].position.y, 150.0f, 1e-3f);

    bar.setFillAmount(0.0f);
    Paint();
    // An empty fill adds no vertices, not a quad without width.
    EXPECT_TRUE(list.vertices.empty());

    // A quarter sweep from the top covers the upper-right quarter only.
    bar.setFillMethod(Image::FillMethod::Radial360);
    bar.setFillAmount(0.25f);
    Paint();
    // Two triangles. The limits below are the bar's centre, 100 + 200 / 2 = 200 across and 100 +
    // 100 / 2 = 150 up, with a small margin for rounding.
    EXPECT_EQ(list.indices.size(), 6u);
    for (const engine::UiVertex& vertex : list.vertices) {
        EXPECT_GE(vertex.position.x, 200.0f - 1e-3f);
        EXPECT_GE(vertex.position.y, 150.0f - 1e-3f);
    }
}

TEST_F(GraphicTest, PreserveAspectCentresTheSprite) {
    Image& icon = ImagePanel("Icon", {0.0f, 0.0f}, {200.0f, 100.0f});
    icon.setSprite(Checker());
    icon.setPreserveAspect(true);
    Paint();
    ASSERT_EQ(list.vertices.size(), 4u);
    // The sprite is square, so in a 200 × 100 panel it is drawn 100 × 100, leaving (200 - 100) / 2
    // = 50 free on either side.
    EXPECT_NEAR(list.vertices[0].position.x, 50.0f, 1e-3f);
    EXPECT_NEAR(list.vertices[2].position.x, 150.0f, 1e-3f);
    EXPECT_NEAR(list.vertices[2].position.y, 100.0f, 1e-3f);
}

}  // namespace
