/*
 * Drives a player body through stick input and direct calls, then checks where it ends up, what
 * the animator is told and whether the footsteps sound. Tests set up the scene or the input, let
 * simulated frames run, and then read the results, because walking and falling build up frame by
 * frame. The expected distances follow from a walking speed of 6 m per second and a gravity of
 * 9.81.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameState.h"
#include "game/player/Character_Movement.h"
#include "tests/game/player/PlayerTest.h"

namespace {

using game::Character_Movement;

class Character_MovementTest : public testing_support::PlayerTest {
protected:
    // The capsule is 2 m tall with its centre 1 m above the origin, so the origin is its lowest
    // point and y reads about 0 on the floor.
    engine::Vec3 Feet() const { return controller->gameObject().transform().position(); }
    float Horizontal() const { return animator->getFloat("Horizontal"); }
    float Vertical() const { return animator->getFloat("Vertical"); }
    // The stick keeps this value over later frames, so a test that wants the walk to stop must set
    // it back to zero.
    void Stick(engine::Vec2 stick) { engine().input().setStick(stick); }
};

TEST_F(Character_MovementTest, WithoutInputTheCharacterStandsSilently) {
    Settle();
    // Taken only after settling: the body is created 0.05 m above the floor, and that drop would
    // otherwise count as movement.
    const engine::Vec3 before = Feet();
    Simulate(0.5f);
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_NEAR(glm::distance(Feet(), before), 0.0f, 1e-3f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
    EXPECT_FALSE(footsteps->enabled());
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
}

TEST_F(Character_MovementTest, TheStickWalksAlongTheCharactersAxesWithFootsteps) {
    engine().store().setInt("Sound", 40);
    // Turned a quarter to the right: forward is world +x, right is world -z.
    controller->gameObject().transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    Settle();
    Stick({0.0f, 1.0f});
    Simulate(1.0f);
    EXPECT_NEAR(Feet().x, 6.0f, 0.2f);
    EXPECT_NEAR(Feet().z, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(Vertical(), 1.0f);
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_TRUE(footsteps->enabled());
    EXPECT_TRUE(footsteps->isPlaying());
    EXPECT_FLOAT_EQ(footsteps->volume(), 0.4f);

    // Both axes at once are not normalised: the diagonal is √2 times faster.
    const engine::Vec3 before = Feet();
    Stick({1.0f, 1.0f});
    Simulate(1.0f);
    EXPECT_NEAR(glm::distance(Feet(), before), 6.0f * std::sqrt(2.0f), 0.3f);
}

TEST_F(Character_MovementTest, TheOnScreenStickWalksWhereTheAxesAreIdle) {
    auto& ui = engine::RectTransform::create(world(), "UI");
    ui.gameObject().addComponent<engine::Canvas>();
    auto& area = engine::RectTransform::create(world(), "Stick", &ui);
    area.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    area.setPivot({0.0f, 0.0f});
    area.setSizeDelta({200.0f, 200.0f});
    area.gameObject().addComponent<engine::Image>();
    movement->joy = area.gameObject().addComponent<engine::Joystick>();
    Settle();
    Press("UI/Stick");
    DragBy({0.0f, 150.0f}, 5);  // pushed fully up
    Simulate(1.0f);
    // The tolerance is wider than in the axis test because the body can already walk during the
    // five drag frames, before the full second begins.
    EXPECT_NEAR(Feet().z, 6.0f, 0.5f);
    EXPECT_NEAR(Feet().x, 0.0f, 0.05f);
    Release();
}

TEST_F(Character_MovementTest, WithVolumeZeroTheCharacterWalksSilently) {
    engine().store().setInt("Sound", 0);
    Settle();
    Stick({0.0f, 1.0f});
    Simulate(0.5f);
    EXPECT_GT(Feet().z, 2.0f);
    EXPECT_FALSE(footsteps->enabled());
}

TEST_F(Character_MovementTest, InTheAirItStillWalksButTheAnimatorGetsNothing) {
    // Half a second of falling covers only about 1.2 m, so from 30 m up the floor stays out of
    // reach until the checks.
    controller->gameObject().transform().setPosition({0.0f, 30.0f, 0.0f});
    Stick({1.0f, 0.0f});
    Simulate(0.5f);
    EXPECT_FALSE(movement->IsGrounded());
    EXPECT_NEAR(Feet().x, 3.0f, 0.2f);
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
}

TEST_F(Character_MovementTest, AJumpRisesAtTheLaunchSpeedUntilTheFallAndLandsAgain) {
    Settle();
    movement->Jump();
    EXPECT_FALSE(game::GameState::of(world().services()).Use_Gravity);
    EXPECT_TRUE(animator->getBool("Aim"));
    const float start = Feet().y;
    Simulate(1.0f);
    // With gravity off the launch speed holds for the whole second. Under gravity the same launch
    // would lose about 4.9 m and be down again.
    EXPECT_NEAR(Feet().y - start, std::sqrt(2.0f * 9.81f), 0.1f) << "about 4.43 per second";

    movement->Fall();
    EXPECT_TRUE(game::GameState::of(world().services()).Use_Gravity);
    Simulate(3.0f);
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
    EXPECT_FALSE(animator->getBool("Aim")) << "landing ends the aim";
}

TEST_F(Character_MovementTest, OffALedgeItFallsWithGravityAndLands) {
    // A lower floor beyond the edge of the first, 5 m down.
    Floor({0.0f, -5.5f, 40.0f}, {40.0f, 1.0f, 40.0f});
    // One metre short of the edge at z = 20. Walking 0.3 s at 6 m per second covers 1.8 m, so the
    // body ends near z = 20.8, far enough for its 0.5 m radius to clear the upper floor.
    controller->gameObject().transform().setPosition({0.0f, 0.05f, 19.0f});
    Settle();
    Stick({0.0f, 1.0f});
    Simulate(0.3f);
    Stick({0.0f, 0.0f});
    ASSERT_FALSE(movement->IsGrounded());
    // Each frame falls faster than the one before by gravity's share.
    const float first = Feet().y;
    Step();
    const float second = Feet().y;
    Step();
    const float third = Feet().y;
    EXPECT_LT(third, second);
    // The difference between two successive frame drops is the speed gained in one frame times the
    // frame time, which is gravity times the frame time squared.
    EXPECT_NEAR((third - second) - (second - first), -9.81f * kFrameTime * kFrameTime, 1e-4f);
    Simulate(2.0f);
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_NEAR(Feet().y, -5.0f, 0.02f);
}

}  // namespace
