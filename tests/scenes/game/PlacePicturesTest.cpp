#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"
#include "scenes/game/Places.h"
#include "scenes/game/Sky.h"
#include "scenes/game/WorldBuilder.h"
#include "tests/support/EngineTest.h"

// Each place as the player sees it on arrival at 1280x720: the real
// renderer draws the built world offscreen from a camera at eye height
// over the spawn point, looking into the place. The pictures are kept as
// place-<n>.png in $SANDBOX_SCREENSHOT_DIR when it is set (scripts/screenshots
// points it at docs/screenshots/), else in the test's data folder.

namespace {

constexpr glm::ivec2 kSize{1280, 720};
// Above the spawn point (itself half a metre above the floor), where the
// eyes of a standing figure are.
constexpr float kEyeAboveSpawn = 1.2f;
constexpr float kLookDown = 8.0f;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    int distance(const Rgb& other) const {
        return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)});
    }
};

Rgb toRgb(const engine::Color& color) {
    auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

template <typename Predicate>
double share(const engine::Bitmap& picture, Predicate counts) {
    size_t counted = 0;
    for (size_t at = 0; at + 3 < picture.pixels.size(); at += 4) {
        const Rgb c{picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
        counted += counts(c) ? 1 : 0;
    }
    return static_cast<double>(counted) / static_cast<double>(picture.pixels.size() / 4);
}

double shareNear(const engine::Bitmap& picture, const engine::Color& color) {
    const Rgb wanted = toRgb(color);
    return share(picture, [&](const Rgb& c) { return c.distance(wanted) <= 8; });
}

class PlacePicturesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        window_ = engine::GlWindow::open(
            {.size = kSize, .resizable = false, .vsync = false, .offscreen = true});
        ASSERT_TRUE(window_) << "no offscreen GL context";
        renderer_ = engine::Renderer::create();
        ASSERT_TRUE(renderer_);
        engine().addSystem(*renderer_);
        engine().setScreenSize(engine::Vec2(window_->drawableSize()));
        scenes::buildWorld(world());
        engine::GameObject& eye = world().createObject("Camera");
        eye.setTag("MainCamera");
        camera_ = &eye.addComponent<engine::Camera>();
        camera_->clearColor = scenes::kSpaceSky;
    }
    void TearDown() override {
        if (renderer_) {
            engine().removeSystem(*renderer_);
        }
        renderer_.reset();
        window_.reset();
    }

    // Draws the place from its spawn point and keeps the picture.
    engine::Bitmap Picture(size_t index) {
        const scenes::Place& place = scenes::places()[index];
        camera_->transform().setPosition(place.spawn + engine::Vec3(0.0f, kEyeAboveSpawn, 0.0f));
        camera_->transform().setEulerAngles({kLookDown, 0.0f, 0.0f});
        Step();
        engine::Bitmap picture = engine::Screenshot::readFramebuffer(window_->drawableSize());
        window_->swap();
        const char* folder = std::getenv("SANDBOX_SCREENSHOT_DIR");
        const std::filesystem::path kept =
            (folder && *folder ? std::filesystem::path(folder) : dataDirectory()) /
            ("place-" + std::to_string(index) + ".png");
        EXPECT_TRUE(engine::Screenshot::writePng(picture, kept));
        return picture;
    }

    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Camera* camera_ = nullptr;
};

// Every place fills much of the view with lit ground and walls, shows its
// own light colour, and none of the other places' light colours, so each
// is told apart at a glance.
TEST_F(PlacePicturesTest, EachPlaceShowsItsGroundAndItsOwnLights) {
    const auto all = scenes::places();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(all[i].objectName));
        const engine::Bitmap picture = Picture(i);
        ASSERT_EQ(picture.width, kSize.x);
        const double lit = share(picture, [](const Rgb& c) { return c.r + c.g + c.b > 90; });
        EXPECT_GT(lit, 0.3);
        EXPECT_GT(shareNear(picture, all[i].lightColor), 0.0005);
        for (size_t other = 0; other < all.size(); ++other) {
            if (other != i) {
                EXPECT_LT(shareNear(picture, all[other].lightColor), 0.0001)
                    << "colour of " << other;
            }
        }
    }
}

}  // namespace
