#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/RenderTest.h"

extern char** environ;

namespace testing_support {
namespace {

// A real X window on a virtual display (Xvfb) that the test starts and stops.
class RealWindowTest : public EngineTest {
protected:
    void SetUp() override {
        // A display number of its own, so parallel runs do not meet.
        display_ = 100 + static_cast<int>(getpid() % 800);
        const std::string name = ":" + std::to_string(display_);
        const char* argv[] = {"Xvfb",       name.c_str(), "-screen", "0",
                              "640x480x24", "-nolisten",  "tcp",     nullptr};
        ASSERT_EQ(
            posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(display_);
        for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        ASSERT_TRUE(std::filesystem::exists(socket)) << "Xvfb did not start";
        setenv("DISPLAY", name.c_str(), 1);
    }
    void TearDown() override {
        window_.reset();
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    int display_ = 0;
    pid_t server_ = 0;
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

}  // namespace
}  // namespace testing_support
