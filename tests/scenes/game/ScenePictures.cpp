/*
 * Gives an engine an offscreen window and a renderer, and saves the drawn frames as PNG files.
 * Call open before take, and close while the engine is still alive.
 */
#include "tests/scenes/game/ScenePictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Screenshot.h"

namespace testing_support {

bool ScenePictures::open(engine::Engine& engine) {
    window_ = engine::GlWindow::open(
        {.size = kSize, .resizable = false, .vsync = false, .offscreen = true});
    if (!window_) {
        // A failure further down leaves the window open; close copes with that, as it checks for a
        // renderer first.
        return false;
    }
    renderer_ = engine::Renderer::create();
    if (!renderer_) {
        return false;
    }
    renderer_->setUiPainter(&engine.ui());
    engine.addSystem(*renderer_);
    engine.setScreenSize(engine::Vec2(window_->drawableSize()));
    return true;
}

void ScenePictures::close(engine::Engine& engine) {
    if (renderer_) {
        // The engine was handed the renderer by reference, so it must let go before the renderer
        // is destroyed.
        engine.removeSystem(*renderer_);
    }
    // The renderer goes before the window whose GL context it draws with.
    renderer_.reset();
    window_.reset();
}

engine::Bitmap ScenePictures::take(const std::string& name, const std::filesystem::path& fallback) {
    // Read before the swap, after which the back buffer's contents are undefined.
    engine::Bitmap picture = engine::Screenshot::readFramebuffer(window_->drawableSize());
    window_->swap();
    const char* folder = std::getenv("SANDBOX_SCREENSHOT_DIR");
    // A variable that is set but empty counts as unset.
    const std::filesystem::path kept =
        (folder && *folder ? std::filesystem::path(folder) : fallback) / (name + ".png");
    EXPECT_TRUE(engine::Screenshot::writePng(picture, kept));
    EXPECT_EQ(picture.width, kSize.x);
    EXPECT_EQ(picture.height, kSize.y);
    return picture;
}

}  // namespace testing_support
