#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/VirtualDisplay.h"

namespace testing_support {
namespace {

// A real X window on a virtual display (Xvfb) that the test starts and stops.
class RealWindowTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(display_.running()) << display_.error(); }
    void TearDown() override { window_.reset(); }

    VirtualDisplay display_;
    std::unique_ptr<engine::GlWindow> window_;
};

TEST_F(RealWindowTest, DrawsIntoAnXWindowAndReadsItBack) {
    window_ = engine::GlWindow::open({.size = {200, 150}, .vsync = false});
    ASSERT_TRUE(window_);
    EXPECT_FALSE(window_->offscreen());
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    const glm::ivec2 size = window_->drawableSize();
    ASSERT_EQ(size, glm::ivec2(200, 150));

    auto renderer = engine::Renderer::create();
    ASSERT_TRUE(renderer);
    auto& camera = world().createObject("Camera").addComponent<engine::Camera>();
    camera.background = engine::Camera::Background::SolidColor;
    camera.clearColor = FromRgb(0, 255, 0);
    engine().addSystem(*renderer);
    engine().setScreenSize(engine::Vec2(size));
    Step();
    const engine::Bitmap picture = engine::Screenshot::readFramebuffer(size);
    window_->swap();
    engine().removeSystem(*renderer);

    ASSERT_EQ(picture.width, 200);
    ASSERT_EQ(picture.height, 150);
    EXPECT_TRUE(engine::Screenshot::writePng(picture, dataDirectory() / "x-window.png"));
    for (size_t at = 0; at < picture.pixels.size(); at += 4) {
        ASSERT_EQ(picture.pixels[at + 1], 255) << "pixel " << at / 4;
        ASSERT_EQ(picture.pixels[at], 0) << "pixel " << at / 4;
    }
}

// With no window manager a full-screen switch is never carried out: SDL
// reports the screen's size while the window keeps its own. Drawing at the
// reported size would leave the picture in a corner and read back pixels
// that were never drawn.
TEST_F(RealWindowTest, FullScreenSwitchesFollowTheSurfaceTheWindowHas) {
    window_ = engine::GlWindow::open({.size = {200, 150}, .vsync = false});
    ASSERT_TRUE(window_);
    auto renderer = engine::Renderer::create();
    ASSERT_TRUE(renderer);
    auto& camera = world().createObject("Camera").addComponent<engine::Camera>();
    camera.background = engine::Camera::Background::SolidColor;
    camera.clearColor = FromRgb(0, 0, 255);
    engine().addSystem(*renderer);

    for (const bool fullscreen : {true, false}) {
        SCOPED_TRACE(fullscreen ? "full screen" : "back to a window");
        window_->setFullscreen(fullscreen);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            window_->handle(event);
        }
        const glm::ivec2 size = window_->drawableSize();
        EXPECT_EQ(size, glm::ivec2(200, 150));
        engine().setScreenSize(engine::Vec2(size));
        Step();
        const engine::Bitmap picture = engine::Screenshot::readFramebuffer(size);
        window_->swap();
        for (size_t at = 0; at < picture.pixels.size(); at += 4) {
            ASSERT_EQ(picture.pixels[at + 2], 255) << "pixel " << at / 4;
            ASSERT_EQ(picture.pixels[at + 3], 255) << "pixel " << at / 4;
        }
    }
    engine().removeSystem(*renderer);
}

}  // namespace
}  // namespace testing_support
