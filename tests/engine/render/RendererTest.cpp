#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SceneAir.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

using engine::Color;
using engine::Vec3;

// Three different channel values, so that a picture with swapped channels cannot match.
const Color kBackground = FromRgb(26, 51, 77);

// A box that the renderer must light a pixel at a time: one more triangle, of
// no size, whose corners' normals disagree, so the box is no longer faceted.
engine::MeshRef SmoothBox(const Vec3& size) {
    const engine::MeshRef box = engine::Mesh::box(size);
    std::vector<engine::Mesh::Vertex> vertices = box->vertices();
    std::vector<uint32_t> indices = box->indices();
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vec3& normal : {engine::kVec3Right, engine::kVec3Up, engine::kVec3Forward}) {
        vertices.push_back({Vec3(0.0f), normal});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2});
    return std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
}

// A box that can hide nothing behind it: one more corner, in its middle,
// that no triangle uses, so it is drawn as a box is but is no solid of at
// most eight corners.
engine::MeshRef BoxThatHidesNothing(const Vec3& size) {
    const engine::MeshRef box = engine::Mesh::box(size);
    std::vector<engine::Mesh::Vertex> vertices = box->vertices();
    vertices.push_back({Vec3(0.0f), engine::kVec3Up});
    return std::make_shared<engine::Mesh>(std::move(vertices), box->indices());
}

// The largest difference in one channel between two pictures of one size.
int LargestDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
    int largest = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            largest = std::max(largest, Pixel(a, x, y).distance(Pixel(b, x, y)));
        }
    }
    return largest;
}

class RendererTest : public RenderTest {
protected:
    engine::MeshRenderer& AddBox(const Vec3& position, const engine::MeshRef& mesh,
                                 Color color = Color(1.0f)) {
        engine::GameObject& object = world().createObject("Box");
        object.transform().setPosition(position);
        return object.addComponent<engine::MeshRenderer>(mesh, engine::Material{.color = color});
    }
    void AddLight(const Vec3& direction) {
        engine::GameObject& object = world().createObject("Sun");
        // A light shines along its object's forward axis, so the direction given is the way the
        // light travels, not where it comes from.
        object.transform().setRotation(engine::quatLookRotation(direction));
        object.addComponent<engine::Light>().color = Color(1.0f);
    }
};

TEST_F(RendererTest, PlainBackgroundWhereNothingIsDrawn) {
    AddCamera({0, 0, -5}, kBackground);
    const engine::Bitmap picture = Capture("background");
    ASSERT_EQ(picture.width, kSize.x);
    ASSERT_EQ(picture.height, kSize.y);
    // Two opposite corners and the middle: a clear that missed part of the surface would show at
    // one of them.
    for (auto [x, y] : {std::pair{0, 0}, {kSize.x - 1, kSize.y - 1}, {80, 60}}) {
        EXPECT_EQ(Pixel(picture, x, y), ToRgb(kBackground)) << x << ", " << y;
    }
}

TEST_F(RendererTest, StarfieldShowsStarsOnTheClearColour) {
    AddCamera({0, 0, 0}, Color(0, 0, 0, 1)).background = engine::Camera::Background::Starfield;
    const engine::Bitmap picture = Capture("starfield");
    int dark = 0;
    int bright = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int value = Pixel(picture, x, y).brightness();
            dark += value == 0;
            bright += value > 150;
        }
    }
    // Of 160 x 120 = 19200 pixels, more than 17280 must be fully black, so the stars stay sparse.
    EXPECT_GT(dark, picture.width * picture.height * 9 / 10);
    EXPECT_GT(bright, 3);
}

// The box is turned 45 degrees so the camera sees two of its faces; the light
// comes from the left (it travels along +X).
TEST_F(RendererTest, BoxIsLitOnTheSideFacingTheLight) {
    AddCamera({0, 0, -3}, kBackground);
    AddLight(engine::kVec3Right);
    engine::MeshRenderer& box = AddBox({0, 0, 0}, engine::Mesh::box());
    box.transform().setEulerAngles({0, 45, 0});
    const engine::Bitmap picture = Capture("lit-box");

    // The box's near edge is at column 80, so 15 pixels to either side lands on one face each.
    const Rgb left = Pixel(picture, 65, 60);
    const Rgb right = Pixel(picture, 95, 60);
    EXPECT_NE(left, ToRgb(kBackground));
    EXPECT_NE(right, ToRgb(kBackground));
    EXPECT_GT(left.brightness(), 500) << "the lit face faces the light squarely at 45 degrees";
    EXPECT_LT(right.brightness(), 250) << "the far face has only the ambient light";
}

TEST_F(RendererTest, WorldRightIsScreenRightAndUpIsUp) {
    AddCamera({0, 0, -10}, kBackground);
    AddBox({3, 0, 0}, engine::Mesh::box(), Color(1, 0, 0, 1));
    AddBox({0, 2, 0}, engine::Mesh::box(), Color(0, 1, 0, 1));
    const engine::Bitmap picture = Capture("axes");
    // 10 m away with a 60 degree view, 1 m is about 10 pixels.
    EXPECT_GT(Pixel(picture, 80 + 31, 60).r, 0);
    // At 10 m the half view is 10 x tan 30 = 5.77 m for 60 rows, about 10.4 pixels a metre: 3 m is
    // 31 pixels and 2 m is 21. The mirrored pixel must be empty, or a flipped axis would go
    // unnoticed.
    EXPECT_EQ(Pixel(picture, 80 - 31, 60), ToRgb(kBackground));
    EXPECT_GT(Pixel(picture, 80, 60 - 21).g, 0);
    EXPECT_EQ(Pixel(picture, 80, 60 + 21), ToRgb(kBackground));
}

TEST_F(RendererTest, EmissionShowsWithoutLight) {
    AddCamera({0, 0, -3}, kBackground);
    renderer().settings().ambient = Color(0, 0, 0, 1);
    renderer().settings().groundAmbient = Color(0, 0, 0, 1);
    renderer().settings().lightColor = Color(0, 0, 0, 1);
    auto& box = AddBox({0, 0, 0}, engine::Mesh::sphere(), Color(1.0f));
    box.material().emission = Color(0, 0.5f, 0, 1);
    EXPECT_EQ(Pixel(Capture("emission"), 80, 60), (Rgb{0, 128, 0}));
}

TEST_F(RendererTest, FarSurfacesFadeIntoTheFog) {
    AddCamera({0, 0, 0}, kBackground);
    renderer().settings().fogColor = Color(0, 0, 1, 1);
    renderer().settings().fogStart = 10.0f;
    renderer().settings().fogEnd = 20.0f;
    // The box is 20 m deep around z 40, so its front is at 30 m, past the fog's end. Pure blue is
    // also not the background, so the pixel proves that the box was drawn.
    AddBox({0, 0, 40}, engine::Mesh::box(Vec3(20.0f)), Color(1, 0, 0, 1));
    EXPECT_EQ(Pixel(Capture("fog"), 80, 60), (Rgb{0, 0, 255}));
}

// A scene that carries its own air is drawn in it, whatever the renderer's
// settings; when that air goes, the renderer's own settings come back.
TEST_F(RendererTest, TheScenesAirWinsOverTheRenderersSettings) {
    AddCamera({0, 0, 0}, kBackground);
    renderer().settings().fogColor = Color(0, 0, 1, 1);
    renderer().settings().fogStart = 10.0f;
    renderer().settings().fogEnd = 20.0f;
    engine::SceneAir& air = world().createObject("Air").addComponent<engine::SceneAir>();
    // The air gets a copy of the renderer's settings, so only the fog colour differs and green or
    // blue tells which of the two was used.
    air.settings = renderer().settings();
    air.settings.fogColor = Color(0, 1, 0, 1);
    AddBox({0, 0, 40}, engine::Mesh::box(Vec3(20.0f)), Color(1, 0, 0, 1));
    EXPECT_EQ(Pixel(Capture("scene-air"), 80, 60), (Rgb{0, 255, 0}));

    air.gameObject().setActive(false);
    EXPECT_EQ(Pixel(Capture("renderer-air"), 80, 60), (Rgb{0, 0, 255}));
}

// Copies wholly nearer than the fog start skip the fog; one whose origin is
// near but whose scaled size reaches into the fog must still fade there. The
// floor's origin is 5 m away, its far end 25 m; a small box of the same mesh
// stands in clear air. The fog is whole from 15 m on.
TEST_F(RendererTest, ANearCopyThatReachesIntoTheFogFadesWhereItIsFar) {
    AddCamera({0, 0, 0}, kBackground);
    renderer().settings().ambient = Color(0, 0, 0, 1);
    renderer().settings().lightColor = Color(0, 0, 0, 1);
    renderer().settings().fogColor = Color(0, 0, 1, 1);
    renderer().settings().fogStart = 10.0f;
    renderer().settings().fogEnd = 15.0f;
    const engine::MeshRef box = engine::Mesh::box();
    const Color red(1, 0, 0, 1);
    // Black surfaces without any light, coloured by emission alone, give exact red wherever there
    // is no fog.
    engine::MeshRenderer& floor = AddBox({0, -1.05f, 5}, box, Color(0, 0, 0, 1));
    // The scale makes the floor 40 m long, from z -15 to 25, with its top 1 m below the camera.
    floor.transform().setLocalScale({40, 0.1f, 40});
    floor.material().emission = red;
    AddBox({0, 1, 4}, box, Color(0, 0, 0, 1)).material().emission = red;

    const engine::Bitmap picture = Capture("fog-reach");
    EXPECT_EQ(Pixel(picture, 80, 60 - 25), (Rgb{255, 0, 0})) << "the small box, 4 m away";
    EXPECT_EQ(Pixel(picture, 80, 60 + 35), (Rgb{255, 0, 0})) << "the floor 3 m away";
    // A row n below the middle meets a floor 1 m down at about 104 / n metres: 35 rows give 3 m,
    // and 5.5, the centre of this pixel, gives 19 m, past the fog's end at 15.
    EXPECT_EQ(Pixel(picture, 80, 60 + 5), (Rgb{0, 0, 255})) << "the floor 19 m away";
    // Both boxes share one mesh, but the copy in clear air and the one that reaches the fog are
    // drawn apart.
    EXPECT_EQ(renderer().meshDrawCalls(), 2);
}

TEST_F(RendererTest, RenderersOfOneMeshShareOneDrawCall) {
    AddCamera({0, 0, -20}, kBackground);
    const engine::MeshRef box = engine::Mesh::box(Vec3(0.5f));
    for (int i = 0; i < 50; ++i) {
        // Ten columns and five rows; the integer division picks the row. All the copies are given
        // the same mesh reference, which is what lets them be drawn together.
        AddBox({static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10) - 2.0f, 0}, box);
    }
    AddBox({0, 5, 0}, engine::Mesh::cylinder());
    Step();
    // One call for the fifty boxes and one for the cylinder.
    EXPECT_EQ(renderer().meshDrawCalls(), 2);
}

// Three hundred boxes, each turned, stretched and coloured its own way, some
// glowing and the far ones in the fog, come out the same drawn together from
// one mesh (a draw call for the clear air and one for the fog), each from a
// mesh of its own (a draw call each), and lit a pixel at a time.
TEST_F(RendererTest, BoxesDrawnTogetherLookAsDrawnOneByOneAndLitAPixelAtATime) {
    AddCamera({0, 0, 0}, kBackground);
    AddLight(glm::normalize(Vec3(1.0f, -2.0f, 1.5f)));
    renderer().settings().fogColor = Color(0.2f, 0.3f, 0.4f, 1.0f);
    renderer().settings().fogStart = 15.0f;
    renderer().settings().fogEnd = 40.0f;
    const Vec3 size(0.5f);
    constexpr int kColumns = 20;
    constexpr int kRows = 15;
    std::vector<engine::MeshRenderer*> boxes;
    const engine::MeshRef together = engine::Mesh::box(size);
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Rows farther off the higher they stand, spread to fill the view.
        const float depth = 12.0f + static_cast<float>(i / kColumns);
        const float x = (static_cast<float>(i % kColumns) - 9.5f) * 0.07f * depth;
        const float y = (static_cast<float>(i / kColumns) - 7.0f) * 0.065f * depth;
        const Color color(static_cast<float>(i % 5) / 4.0f, static_cast<float>(i % 7) / 6.0f,
                          static_cast<float>(i % 3) / 2.0f, 1.0f);
        engine::MeshRenderer& box = AddBox({x, y, depth}, together, color);
        box.transform().setEulerAngles({static_cast<float>(i * 37 % 360),
                                        static_cast<float>(i * 53 % 360),
                                        static_cast<float>(i * 11 % 360)});
        box.transform().setLocalScale({1.0f + static_cast<float>(i % 3) * 0.3f,
                                       1.0f + static_cast<float>(i % 4) * 0.2f, 1.0f});
        if (i % 9 == 0) {
            box.material().emission = Color(0.3f, 0.1f, 0.0f, 1.0f);
        }
        boxes.push_back(&box);
    }
    const engine::Bitmap drawnTogether = Capture("boxes-together");
    EXPECT_EQ(renderer().meshDrawCalls(), 2);
    EXPECT_GT(Share(drawnTogether, [](const Rgb& c) { return c != ToRgb(kBackground); }), 0.2);

    for (engine::MeshRenderer* box : boxes) {
        box->setMesh(engine::Mesh::box(size));
    }
    const engine::Bitmap drawnOneByOne = Capture("boxes-one-by-one");
    EXPECT_EQ(renderer().meshDrawCalls(), kColumns * kRows);
    EXPECT_LE(LargestDifference(drawnTogether, drawnOneByOne), 1);

    const engine::MeshRef smooth = SmoothBox(size);
    for (engine::MeshRenderer* box : boxes) {
        box->setMesh(smooth);
    }
    const engine::Bitmap litAPixelAtATime = Capture("boxes-lit-a-pixel-at-a-time");
    EXPECT_EQ(renderer().meshDrawCalls(), 2);
    EXPECT_LE(LargestDifference(drawnTogether, litAPixelAtATime), 1);
}

// A draw too long to hand to the driver at once goes in parts, each part's
// copies taken from its own place in the shared instance data: the picture
// is the one of the boxes drawn one by one.
TEST_F(RendererTest, ALongDrawHandedOverInPartsLooksAsDrawnOneByOne) {
    AddCamera({0, 0, 0}, kBackground);
    AddLight(glm::normalize(Vec3(1.0f, -2.0f, 1.5f)));
    constexpr int kSide = 50;
    const Vec3 size(0.12f);
    const engine::MeshRef together = engine::Mesh::box(size);
    std::vector<engine::MeshRenderer*> boxes;
    for (int i = 0; i < kSide * kSide; ++i) {
        const float x = (static_cast<float>(i % kSide) - 24.5f) * 0.16f;
        const float y = (static_cast<float>(i / kSide) - 24.5f) * 0.12f;
        const Color color(static_cast<float>(i % 11) / 10.0f, static_cast<float>(i % 13) / 12.0f,
                          static_cast<float>(i / kSide) / kSide, 1.0f);
        engine::MeshRenderer& box = AddBox({x, y, 8.0f}, together, color);
        box.transform().setEulerAngles(
            {static_cast<float>(i * 29 % 360), static_cast<float>(i * 41 % 360), 0.0f});
        boxes.push_back(&box);
    }
    const engine::Bitmap inParts = Capture("long-draw-in-parts");
    EXPECT_GT(renderer().meshDrawCalls(), 1);
    EXPECT_GT(Share(inParts, [](const Rgb& c) { return c != ToRgb(kBackground); }), 0.2);

    for (engine::MeshRenderer* box : boxes) {
        box->setMesh(engine::Mesh::box(size));
    }
    const engine::Bitmap oneByOne = Capture("long-draw-one-by-one");
    EXPECT_EQ(renderer().meshDrawCalls(), kSide * kSide);
    EXPECT_LE(LargestDifference(inParts, oneByOne), 1);
}

// A wall of wide boxes with gaps, and rows of small turned boxes behind it,
// some wholly hidden, some showing through the gaps, over the top or past
// a wall's end by a pixel or two: the hidden ones are left out, and every
// pixel is the one drawn with all of them.
TEST_F(RendererTest, CopiesHiddenBehindNearerBoxesAreLeftOutAndEveryPixelStays) {
    AddCamera({0, 0, 0}, kBackground);
    AddLight(glm::normalize(Vec3(1.0f, -2.0f, 1.5f)));
    const Vec3 wallSize(1.7f, 2.0f, 0.3f);
    const Vec3 smallSize(0.3f);
    const engine::MeshRef wall = engine::Mesh::box(wallSize);
    const engine::MeshRef small = engine::Mesh::box(smallSize);
    std::vector<engine::MeshRenderer*> walls;
    std::vector<engine::MeshRenderer*> smalls;
    for (int i = 0; i < 4; ++i) {
        walls.push_back(&AddBox({(static_cast<float>(i) - 1.5f) * 1.9f, -0.3f, 6.0f}, wall,
                                Color(0.6f, 0.6f, 0.7f, 1.0f)));
    }
    walls[0]->transform().setEulerAngles({0.0f, 20.0f, 0.0f});
    // The others turned on every axis, so that their outlines are six-sided.
    walls[1]->transform().setEulerAngles({25.0f, -30.0f, 15.0f});
    walls[2]->transform().setEulerAngles({-20.0f, 35.0f, -25.0f});
    walls[3]->transform().setEulerAngles({40.0f, 10.0f, 30.0f});
    constexpr int kColumns = 24;
    constexpr int kRows = 10;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const float depth = 7.0f + static_cast<float>(i % 7) * 0.9f;
        const float x = (static_cast<float>(i % kColumns) - 11.5f) * 0.055f * depth;
        const float y = (static_cast<float>(i / kColumns) - 5.0f) * 0.045f * depth;
        const Color color(static_cast<float>(i % 5) / 4.0f, static_cast<float>(i % 7) / 6.0f,
                          static_cast<float>(i % 3) / 2.0f, 1.0f);
        engine::MeshRenderer& box = AddBox({x, y, depth}, small, color);
        box.transform().setEulerAngles(
            {static_cast<float>(i * 37 % 360), static_cast<float>(i * 53 % 360), 0.0f});
        smalls.push_back(&box);
    }
    // Before the turned wall, one near each end: the one at its far end
    // stands behind the wall's nearest corner and still shows.
    for (const float side : {-0.3f, 0.3f}) {
        smalls.push_back(&AddBox({-2.85f + side, 0.0f, 6.0f}, small));
    }
    const engine::Bitmap leftOut = Capture("hidden-left-out");
    EXPECT_GT(renderer().hiddenMeshCopies(), kColumns * kRows / 5);
    EXPECT_GT(Share(leftOut, [](const Rgb& c) { return c != ToRgb(kBackground); }), 0.2);

    for (engine::MeshRenderer* box : walls) {
        box->setMesh(BoxThatHidesNothing(wallSize));
    }
    for (engine::MeshRenderer* box : smalls) {
        box->setMesh(BoxThatHidesNothing(smallSize));
    }
    const engine::Bitmap allDrawn = Capture("hidden-all-drawn");
    EXPECT_EQ(renderer().hiddenMeshCopies(), 0);
    EXPECT_EQ(LargestDifference(leftOut, allDrawn), 0);
}

TEST_F(RendererTest, InactiveObjectsAreNotDrawn) {
    AddCamera({0, 0, -3}, kBackground);
    AddBox({0, 0, 0}, engine::Mesh::box()).gameObject().setActive(false);
    EXPECT_EQ(Pixel(Capture("inactive"), 80, 60), ToRgb(kBackground));
}

TEST_F(RendererTest, LineIsDrawnThroughItsPointsInLocalSpace) {
    AddCamera({0, 0, -10}, kBackground);
    engine::GameObject& beam = world().createObject("Beam");
    beam.transform().setPosition({0, 2, 0});
    auto& line = beam.addComponent<engine::LineRenderer>();
    // Half a metre is about 5 pixels here, enough for row 39 to fall inside the ribbon and not on
    // its edge.
    line.width = 0.5f;
    line.color = Color(1, 1, 0, 1);
    const Vec3 points[] = {{-3, 0, 0}, {3, 0, 0}};
    line.setPoints(points);
    const engine::Bitmap picture = Capture("line");
    // 2 m up is about 21 pixels above the centre; the middle of the ribbon is solid.
    EXPECT_EQ(Pixel(picture, 80, 60 - 21), (Rgb{255, 255, 0}));
    EXPECT_EQ(Pixel(picture, 80, 60), ToRgb(kBackground));
    // The last point, 3 m to the right, is 31 pixels from the middle, so 40 is beyond it.
    EXPECT_EQ(Pixel(picture, 80 + 40, 60 - 21), ToRgb(kBackground)) << "past its last point";
}

TEST_F(RendererTest, LinePointOutOfRangeIsRefused) {
    auto& line = world().createObject("Beam").addComponent<engine::LineRenderer>();
    line.setPointCount(2);
    // Two points have the indices 0 and 1; index 2 must be logged and must not make the line
    // longer.
    line.setPoint(2, {1, 1, 1});
    EXPECT_TRUE(log.contains("line \"Beam\" has no point 2 (it has 2)"));
    EXPECT_EQ(line.points().size(), 2u);
}

// An explosion in front of the camera glows over the background, and is
// gone once its particles have died.
TEST_F(RendererTest, ParticlesGlowWhileTheyLive) {
    // On black, any red in the middle can only come from the particles.
    AddCamera({0, 0, -6}, FromRgb(0, 0, 0));
    world().createObject("Blast").addComponent<engine::ParticleEmitter>(
        engine::ParticlePreset::Explosion);
    EXPECT_GT(Pixel(Capture("explosion"), 80, 60).r, 100);
    Simulate(1.0f);
    EXPECT_EQ(Pixel(Capture("explosion-over"), 80, 60), (Rgb{0, 0, 0}));
}

TEST_F(RendererTest, ScreenshotThatCannotBeWrittenIsLogged) {
    const std::filesystem::path blocker = dataDirectory() / "file";
    // The empty picture is refused for its own sake; the same path is turned into a plain file
    // further down.
    engine::Screenshot::writePng(engine::Bitmap{}, blocker);
    EXPECT_TRUE(
        log.contains("cannot write " + blocker.string() + ": the picture is empty or malformed"));
    AddCamera({0, 0, 0}, kBackground);
    const engine::Bitmap picture = Capture("shot");
    // The unnamed stream closes at the end of this statement, so the file is on disk before a
    // picture is written beneath it as if it were a folder.
    std::ofstream(blocker) << "not a folder";
    EXPECT_FALSE(engine::Screenshot::writePng(picture, blocker / "shot.png"));
    const auto texts = log.texts();
    // The system's reason follows the colon, so only the start of the line is compared.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& line) {
        return line.starts_with("cannot make the folder " + blocker.string() + ": ");
    }));
    // The system's own reason, not only that it failed.
    EXPECT_FALSE(engine::Screenshot::writePng(picture, dataDirectory()));
    EXPECT_TRUE(log.contains("cannot write " + dataDirectory().string() + ": Is a directory"));
}

TEST_F(RendererTest, NoCameraDrawsOnlyTheBackground) {
    renderer().settings().noCameraColor = kBackground;
    AddBox({0, 0, 3}, engine::Mesh::box());
    EXPECT_EQ(Pixel(Capture("no-camera"), 80, 60), ToRgb(kBackground));
}

using CameraTest = EngineTest;

// The tag wins over the order of creation, but only while that camera is enabled. A camera on an
// inactive object does not count either, so the last check finds none.
TEST_F(CameraTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto& first = world().createObject("First").addComponent<engine::Camera>();
    auto& second = world().createObject("Second").addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), &first);
    second.gameObject().setTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), &second);
    second.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(), &first);
    first.gameObject().setActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
}  // namespace testing_support
