#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameState.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxMgr.h"
#include "tests/app/PlayWindowTest.h"

namespace testing_support {
namespace {

// The play scene losing the window's focus.
class FocusLossTest : public PlayWindowTest {
protected:
    // The left button, on the look pad that covers the right half.
    static void MouseDownOnTheRight() {
        Mouse(SDL_MOUSEBUTTONDOWN, {kWindow.x * 3 / 4, kWindow.y * 2 / 3});
    }
    // A finger put on the move stick and pushed up by `pixels`.
    void PushTheStick(float pixels) {
        const engine::Vec2 centre =
            ScreenRect("GameCanvas/CharacterControls/MoveJoystick").center();
        Finger(SDL_FINGERDOWN, centre);
        Finger(SDL_FINGERMOTION, centre + engine::Vec2(0.0f, pixels));
    }

    engine::Vec2 Ground() {
        const engine::Vec3 at =
            game::Character::Instance.in(world().services())->transform().position();
        return {at.x, at.z};
    }
};

// Walking on the stick, flying on the jetpack's key and firing with the
// mouse when the window goes to the background: everything lets go, and
// nothing starts again by itself.
TEST_F(FocusLossTest, WhatIsHeldIsLetGoAndTheGameFallsSilent) {
    const engine::Vec2 start = Ground();
    PushTheStick(kWindow.y / 4.0f);
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    MouseDownOnTheRight();
    Run(20);
    // The placement gun in hand places a paper target at every shot.
    const auto placed = [this] {
        return game::SandboxMgr::Instance.in(world().services())->allItems.size();
    };
    ASSERT_GE(placed(), 1u) << "the mouse did not reach the fire pad";
    ASSERT_LT(game::GameState::of(world().services()).Energy, 10.0f) << "the jetpack did not start";
    ASSERT_GT(glm::distance(start, Ground()), 0.1f) << "the finger did not reach the stick";

    Focus(false);
    Run(30);
    EXPECT_FALSE(loop->focused());
    EXPECT_FALSE(engine().input().isKeyDown(engine::Key::Space));
    EXPECT_TRUE(engine().audio().mixer().muted());
    const engine::Vec2 stopped = Ground();
    const float fuel = game::GameState::of(world().services()).Energy;
    const size_t targets = placed();
    // Long enough for the gun to be ready again twice over.
    Run(90);
    EXPECT_LT(glm::distance(stopped, Ground()), 0.01f) << "still walking";
    EXPECT_EQ(game::GameState::of(world().services()).Energy, fuel) << "still flying";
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
