#include <SDL2/SDL_events.h>
#include <SDL2/SDL_timer.h>
#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/VirtualDisplay.h"

namespace testing_support {
namespace {

// A real X window on a virtual display (Xvfb) with no window manager.
class RealWindowTest : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(VirtualDisplay::shared().running()) << VirtualDisplay::shared().error();
    }
    void TearDown() override { window_.reset(); }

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
// that were never drawn. A resize, which the server does carry out, is
// followed to the new size.
TEST_F(RealWindowTest, DrawingFollowsTheSurfaceAfterFullScreenSwitchesAndResizes) {
    window_ = engine::GlWindow::open({.size = {200, 150}, .vsync = false});
    ASSERT_TRUE(window_);
    auto renderer = engine::Renderer::create();
    ASSERT_TRUE(renderer);
    auto& camera = world().createObject("Camera").addComponent<engine::Camera>();
    camera.background = engine::Camera::Background::SolidColor;
    camera.clearColor = FromRgb(0, 0, 255);
    engine().addSystem(*renderer);

    struct Change {
        const char* name;
        std::function<void()> make;
        glm::ivec2 size;
    };
    const Change changes[] = {
        {"full screen", [&] { window_->setFullscreen(true); }, {200, 150}},
        {"back to a window", [&] { window_->setFullscreen(false); }, {200, 150}},
        {"resized", [&] { SDL_SetWindowSize(window_->sdlWindow(), 240, 180); }, {240, 180}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        // The server answers in its own time; the events say when.
        for (int i = 0; i < 100 && window_->drawableSize() != change.size; ++i) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                window_->handle(event);
            }
            SDL_Delay(10);
        }
        const glm::ivec2 size = window_->drawableSize();
        ASSERT_EQ(size, change.size);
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
