#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <atomic>
#include <filesystem>
#include <vector>

#include "app/WindowLoop.h"
#include "engine/core/RunState.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualDisplay.h"

namespace testing_support {
namespace {

// Counts the frames it is updated in, and those in which the run is asked
// to quit.
class QuitWatcher : public engine::Component {
public:
    int frames = 0;
    int framesSeeingTheQuit = 0;

protected:
    void update() override {
        ++frames;
        framesSeeingTheQuit += service<engine::RunState>().quitRequested() ? 1 : 0;
    }
};

// The game's window loop on a virtual display with no window manager, fed
// keys as a player presses them.
class WindowLoopTest : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(VirtualDisplay::shared().running()) << VirtualDisplay::shared().error();
    }

    static void Press(SDL_Scancode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};

// F11 asks for full screen, which no window manager carries out: the window
// keeps 200x150 on a 640x480 screen. The F12 screenshot of that frame is the
// window's picture, drawn all over, not a screen-sized frame with the
// picture in a corner.
TEST_F(WindowLoopTest, F12AfterF11ShootsThePictureTheWindowHas) {
    app::Options options;
    options.windowSize = {200, 150};
    options.frames = 3;
    auto loop = app::WindowLoop::open(engine(), options, false);
    ASSERT_TRUE(loop);
    auto& camera = world().createObject("Camera").addComponent<engine::Camera>();
    camera.background = engine::Camera::Background::SolidColor;
    camera.clearColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};

    Press(SDL_SCANCODE_F11);
    Press(SDL_SCANCODE_F12);
    const std::atomic<bool> stop{false};
    EXPECT_TRUE(loop->run(stop));

    const std::filesystem::path folder = dataDirectory() / "screenshots";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    const auto shot = std::filesystem::directory_iterator(folder);
    ASSERT_NE(shot, std::filesystem::directory_iterator());
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(shot->path().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << shot->path();
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 150);
    size_t unlike = 0;
    for (int at = 0; at < width * height * 4; at += 4) {
        unlike += pixels[at] != 255 || pixels[at + 1] != 0 || pixels[at + 2] != 0;
    }
    stbi_image_free(pixels);
    EXPECT_EQ(unlike, 0u) << "pixels not of the camera's colour";
    EXPECT_TRUE(log.contains("screenshot saved: " + shot->path().string()));
}

// Three presses before one frame: three files of that frame, each with its
// own name, all written by the time the run is over.
TEST_F(WindowLoopTest, EachF12GivesItsFileBeforeTheRunEnds) {
    app::Options options;
    options.windowSize = {200, 150};
    options.frames = 1;
    auto loop = app::WindowLoop::open(engine(), options, false);
    ASSERT_TRUE(loop);
    world().createObject("Camera").addComponent<engine::Camera>();

    for (int press = 0; press < 3; ++press) {
        Press(SDL_SCANCODE_F12);
    }
    const std::atomic<bool> stop{false};
    EXPECT_TRUE(loop->run(stop));

    const std::filesystem::path folder = dataDirectory() / "screenshots";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "no screenshot written";
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        shots.push_back(entry.path());
    }
    ASSERT_EQ(shots.size(), 3u);
    for (const std::filesystem::path& shot : shots) {
        int width = 0;
        int height = 0;
        int channels = 0;
        EXPECT_TRUE(stbi_info(shot.c_str(), &width, &height, &channels)) << shot;
        EXPECT_EQ(width, 200) << shot;
        EXPECT_TRUE(log.contains("screenshot saved: " + shot.string()));
    }
}

// Closing the window, or a stop signal, asks the run to quit: one more
// frame runs, in which the game sees the quit and keeps what it must, then
// the run ends.
TEST_F(WindowLoopTest, ClosingTheWindowOrAStopEndsTheRunAfterAFrameThatSeesTheQuit) {
    for (const bool signalled : {false, true}) {
        RestartEngine();
        app::Options options;
        options.windowSize = {200, 150};
        options.frames = 50;
        auto loop = app::WindowLoop::open(engine(), options, false);
        ASSERT_TRUE(loop);
        auto& watcher = world().createObject("Watcher").addComponent<QuitWatcher>();

        if (!signalled) {
            SDL_Event event{};
            event.type = SDL_QUIT;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        const std::atomic<bool> stop{signalled};
        EXPECT_TRUE(loop->run(stop));
        EXPECT_EQ(watcher.frames, 1) << signalled;
        EXPECT_EQ(watcher.framesSeeingTheQuit, 1) << signalled;
    }
}

}  // namespace
}  // namespace testing_support
