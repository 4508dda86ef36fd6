#include "tests/scenes/game/PlayPictures.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/Screenshot.h"

namespace testing_support {

void PlayPictures::SetUp() {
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

void PlayPictures::TearDown() {
    if (renderer_) {
        engine().removeSystem(*renderer_);
    }
    renderer_.reset();
    window_.reset();
}

engine::Bitmap PlayPictures::Picture(const std::string& name) {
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

double PlayPictures::ShareOfHue(const engine::Bitmap& picture, const engine::Color& colour) {
    const bool redLeads = colour.r > colour.g && colour.r > colour.b;
    const bool blueLeads = colour.b > colour.r && colour.b > colour.g;
    return Share(picture, [&](const Rgb& c) {
        if (redLeads) {
            return c.r > 60 && c.r > c.g + 30 && c.r > c.b + 30;
        }
        if (blueLeads) {
            return c.b > 60 && c.b > c.r + 30 && c.b > c.g + 10;
        }
        return c.g > 60 && c.g > c.r + 20 && c.g > c.b + 20;
    });
}

}  // namespace testing_support
