#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>

#include "app/WindowLoop.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxMgr.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneTest.h"
#include "tests/support/VirtualDisplay.h"

namespace testing_support {
namespace {

constexpr glm::ivec2 kWindow{320, 180};

// The play scene in the game's window loop on a virtual display, with keys,
// the mouse, a finger and the window's focus fed as SDL events.
class FocusLossTest : public SceneTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(VirtualDisplay::shared().running()) << VirtualDisplay::shared().error();
        options.windowSize = kWindow;
        loop = app::WindowLoop::open(engine(), options, false);
        ASSERT_TRUE(loop);
        engine().store().setInt("Guide", 0);
        scenes::registerScenes(scenes());
        scenes::startGame(scenes(), world(), scenes().buildIndexOf("Game"));
        Run(10);
        ASSERT_TRUE(game::Character::Instance);
    }

    void Run(long frames) {
        options.frames = frames;
        const std::atomic<bool> stop{false};
        EXPECT_TRUE(loop->run(stop));
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void KeyDown(SDL_Scancode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = key;
        Push(event);
    }
    // The left button, on the look pad that covers the right half.
    static void MouseDownOnTheRight() {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.x = kWindow.x * 3 / 4;
        event.button.y = kWindow.y / 3;
        Push(event);
    }
    // A finger put on the move stick and pushed up by `pixels`.
    void PushTheStick(float pixels) {
        const engine::Vec2 centre =
            ScreenRect("GameCanvas/CharacterControls/MoveJoystick").center();
        Finger(SDL_FINGERDOWN, centre);
        Finger(SDL_FINGERMOTION, centre + engine::Vec2(0.0f, pixels));
    }
    // `at` in pixels from the lower left, as the interface counts them.
    static void Finger(Uint32 type, engine::Vec2 at) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 7;
        event.tfinger.x = at.x / static_cast<float>(kWindow.x);
        event.tfinger.y = 1.0f - at.y / static_cast<float>(kWindow.y);
        Push(event);
    }
    static void Focus(bool gained) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        Push(event);
    }

    static engine::Vec2 Ground() {
        const engine::Vec3 at = game::Character::Instance->transform().position();
        return {at.x, at.z};
    }

    app::Options options;
    std::unique_ptr<app::WindowLoop> loop;
};

// Walking on the stick, flying on the jetpack's key and firing with the
// mouse when the window goes to the background: everything lets go, and
// nothing starts again by itself.
TEST_F(FocusLossTest, WhatIsHeldIsLetGoAndTheGameFallsSilent) {
    const engine::Vec2 start = Ground();
    PushTheStick(kWindow.y / 4.0f);
    KeyDown(SDL_SCANCODE_SPACE);
    MouseDownOnTheRight();
    Run(20);
    // The placement gun in hand places a paper target at every shot.
    const auto placed = [] { return game::SandboxMgr::Instance->allItems.size(); };
    ASSERT_GE(placed(), 1u) << "the mouse did not reach the fire pad";
    ASSERT_LT(game::Character::Energy, 10.0f) << "the jetpack did not start";
    ASSERT_GT(glm::distance(start, Ground()), 0.1f) << "the finger did not reach the stick";

    Focus(false);
    Run(30);
    EXPECT_FALSE(loop->focused());
    EXPECT_FALSE(engine().input().isKeyDown(engine::Key::Space));
    EXPECT_TRUE(engine().audio().mixer().muted());
    const engine::Vec2 stopped = Ground();
    const float fuel = game::Character::Energy;
    const size_t targets = placed();
    // Long enough for the gun to be ready again twice over.
    Run(90);
    EXPECT_LT(glm::distance(stopped, Ground()), 0.01f) << "still walking";
    EXPECT_EQ(game::Character::Energy, fuel) << "still flying";
    EXPECT_EQ(placed(), targets) << "still firing";

    Focus(true);
    Run(2);
    EXPECT_FALSE(engine().audio().mixer().muted());
    // The player may keep the sound on in the background.
    engine().store().setInt("MuteInBackground", 0);
    Focus(false);
    Run(2);
    EXPECT_FALSE(engine().audio().mixer().muted());
}

}  // namespace
}  // namespace testing_support
