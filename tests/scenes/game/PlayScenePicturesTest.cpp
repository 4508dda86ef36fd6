#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/image/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/sandbox/SandboxMgr.h"
#include "scenes/game/Places.h"
#include "tests/scenes/game/PlaySceneTest.h"

// The real play scene as the player sees it at 1280x720, drawn offscreen by
// the game's renderer: each place after the test panel has taken the
// character there, and a fight at the spawn point. Each picture is kept as
// game-<name>.png in $SANDBOX_SCREENSHOT_DIR (scripts/screenshots points it at
// docs/screenshots/), else in the test's data folder, and is checked as an
// image.

namespace {

constexpr glm::ivec2 kSize{1280, 720};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// The share of the picture's pixels for which `counts` holds.
template <typename Predicate>
double share(const engine::Bitmap& picture, Predicate counts) {
    size_t counted = 0;
    for (size_t at = 0; at + 3 < picture.pixels.size(); at += 4) {
        counted += counts(Rgb{picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]})
                       ? 1
                       : 0;
    }
    return static_cast<double>(counted) / static_cast<double>(picture.pixels.size() / 4);
}

// Pixels whose hue is that of `colour`: the same channel leads by a margin.
double shareOfHue(const engine::Bitmap& picture, const engine::Color& colour) {
    const bool redLeads = colour.r > colour.g && colour.r > colour.b;
    const bool blueLeads = colour.b > colour.r && colour.b > colour.g;
    return share(picture, [&](const Rgb& c) {
        if (redLeads) {
            return c.r > 60 && c.r > c.g + 30 && c.r > c.b + 30;
        }
        if (blueLeads) {
            return c.b > 60 && c.b > c.r + 30 && c.b > c.g + 10;
        }
        return c.g > 60 && c.g > c.r + 20 && c.g > c.b + 20;
    });
}

class PlayScenePicturesTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        window_ = engine::GlWindow::open(
            {.size = kSize, .resizable = false, .vsync = false, .offscreen = true});
        ASSERT_TRUE(window_) << "no offscreen GL context";
        renderer_ = engine::Renderer::create();
        ASSERT_TRUE(renderer_);
        renderer_->setUiPainter(&engine().ui());
        engine().addSystem(*renderer_);
        engine().setScreenSize(engine::Vec2(window_->drawableSize()));
        OpenPlayScene();
        Simulate(1.0f);
    }
    void TearDown() override {
        if (renderer_) {
            engine().removeSystem(*renderer_);
        }
        renderer_.reset();
        window_.reset();
    }

    void TestPanel(std::string_view button) {
        engine().input().pressKey(engine::Key::F9);
        Step();
        engine().input().releaseKey(engine::Key::F9);
        Click("CheatCanvas/Panel/" + std::string(button));
        engine().input().pressKey(engine::Key::F9);
        Step();
        engine().input().releaseKey(engine::Key::F9);
    }

    engine::Bitmap Picture(const std::string& name) {
        Step();
        engine::Bitmap picture = engine::Screenshot::readFramebuffer(window_->drawableSize());
        window_->swap();
        const char* folder = std::getenv("SANDBOX_SCREENSHOT_DIR");
        const std::filesystem::path kept =
            (folder && *folder ? std::filesystem::path(folder) : dataDirectory()) /
            ("game-" + name + ".png");
        EXPECT_TRUE(engine::Screenshot::writePng(picture, kept));
        EXPECT_EQ(picture.width, kSize.x);
        EXPECT_EQ(picture.height, kSize.y);
        return picture;
    }

    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// Arrived at each place, the character stands on lit ground lit in the
// place's own colour, under the play controls.
TEST_F(PlayScenePicturesTest, EachPlaceAsTheCharacterArrivesThere) {
    const auto all = scenes::places();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(all[i].objectName));
        TestPanel("Place" + std::to_string(i));
        // Until the arrival's toast has gone.
        Simulate(3.0f);
        EXPECT_LT(glm::length(PlayerPosition() - all[i].spawn), 1.0f);
        const engine::Bitmap picture = Picture("place-" + std::to_string(i));
        const double lit = share(picture, [](const Rgb& c) { return c.r + c.g + c.b > 90; });
        EXPECT_GT(lit, 0.25);
        EXPECT_GT(shareOfHue(picture, all[i].lightColor), 0.0005);
    }
}

// Red troopers and blue guards at grips in the middle of the plaza.
TEST_F(PlayScenePicturesTest, AFightAtTheSpawnPoint) {
    Pick("Enemies", 0);
    for (int i = 0; i < 4; ++i) {
        Fire(0.1f);
        Simulate(0.3f);
        Turn(30.0f);
    }
    Pick("Allies", 0);
    for (int i = 0; i < 4; ++i) {
        Fire(0.1f);
        Simulate(0.3f);
        Turn(30.0f);
    }
    Click(Control("MainGun"));
    Simulate(1.5f);
    Turn(-120.0f);
    Fire(0.3f);
    Simulate(2.0f);
    ASSERT_TRUE(game::SandboxMgr::Instance->fighting);
    const engine::Bitmap picture = Picture("fight");
    EXPECT_GT(shareOfHue(picture, {0.85f, 0.2f, 0.15f, 1.0f}), 0.002);
    EXPECT_GT(shareOfHue(picture, {0.2f, 0.4f, 0.9f, 1.0f}), 0.002);
}

}  // namespace
