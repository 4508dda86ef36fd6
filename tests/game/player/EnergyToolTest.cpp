/*
 * Checks the thrust button: a press with fuel lifts the player at a constant speed and burns fuel,
 * and a release or an empty tank hands the body back to gravity. The tool, the movement and the
 * tests meet in the shared GameState, whose Energy and Use_Gravity are read and sometimes set
 * here. Fuel is set after settling and before the press, since the press chooses between thrust
 * and the short hop by what is left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/store/KeyValueStore.h"
#include "game/core/GameState.h"
#include "game/player/EnergyTool.h"
#include "game/services/SoundBank.h"
#include "tests/game/player/PlayerTest.h"

namespace {

using game::Character;
using game::Character_Movement;

// With the default movement values the launch speed is about 4.43.
const float kLaunchSpeed = std::sqrt(2.0f * 9.81f);

class EnergyToolTest : public testing_support::PlayerTest {
protected:
    // The base fixture has already built the player by now, so the tool finds a Character in the
    // scene when it is added. Its sound and gauge are wired before any frame runs.
    EnergyToolTest() {
        auto& button = world().createObject("Energy");
        thrust = &button.addComponent<engine::SoundPlayer>();
        thrust->setClip(game::SoundBank::Instance().click);
        gauge = &world().createObject("Gauge").addComponent<engine::Image>();
        energy = &button.addComponent<game::EnergyTool>();
        energy->audioSource = thrust;
        energy->fill = gauge;
    }

    float Height() const { return controller->gameObject().transform().position().y; }

    engine::SoundPlayer* thrust = nullptr;
    engine::Image* gauge = nullptr;
    game::EnergyTool* energy = nullptr;
};

TEST_F(EnergyToolTest, HoldingTheButtonClimbsAndBurnsFuelUntilReleased) {
    engine().store().setInt("Sound", 60);
    Settle();
    energy->Press();
    EXPECT_TRUE(thrust->isPlaying());
    EXPECT_FLOAT_EQ(thrust->volume(), 0.6f);
    const float start = Height();
    Simulate(2.0f);
    EXPECT_NEAR(Height() - start, 2.0f * kLaunchSpeed, 0.15f);
    // The tank starts at 10 and burns 1 per second, so two seconds leave 8, and the gauge shows 8
    // / 10 = 0.8.
    EXPECT_NEAR(game::GameState::of(world().services()).Energy, 8.0f, 0.05f);
    EXPECT_NEAR(gauge->fillAmount(), 0.8f, 0.005f);

    energy->Release();
    EXPECT_FALSE(thrust->enabled());
    EXPECT_TRUE(game::GameState::of(world().services()).Use_Gravity);
    Simulate(3.0f);
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_NEAR(game::GameState::of(world().services()).Energy, 8.0f, 0.05f)
        << "no burn once released";
}

TEST_F(EnergyToolTest, APressWithFuelAtVolumeZeroLiftsSilently) {
    engine().store().setInt("Sound", 0);
    Settle();
    energy->Press();
    EXPECT_FALSE(thrust->isPlaying());
    const float start = Height();
    Simulate(0.5f);
    // Thrust climbs about 2.2 m in half a second, while a launch slowed by gravity would reach
    // only about 1 m, so 1.5 tells the two apart.
    EXPECT_GT(Height() - start, 1.5f);
}

TEST_F(EnergyToolTest, TheLastOfTheFuelEndsTheThrustAndShowsEmpty) {
    Settle();
    game::GameState::of(world().services()).Energy = 0.1f;
    energy->Press();
    // A tank of 0.1 lasts 0.1 s. Burning on for the full 0.3 s would leave about -0.2, which the
    // lower bound below rules out.
    Simulate(0.3f);
    EXPECT_LE(game::GameState::of(world().services()).Energy, 0.0f);
    EXPECT_GT(game::GameState::of(world().services()).Energy, -kFrameTime - 1e-6f)
        << "at most a frame below empty";
    EXPECT_TRUE(game::GameState::of(world().services()).Use_Gravity) << "the fuel ran out: falling";
    EXPECT_LE(gauge->fillAmount(), 0.0f);
}

TEST_F(EnergyToolTest, WithoutFuelItHopsOnTheGroundAndDoesNothingInTheAir) {
    Settle();
    game::GameState::of(world().services()).Energy = 0.0f;
    energy->Press();
    EXPECT_FALSE(game::GameState::of(world().services()).Use_Gravity) << "the hop launches";
    EXPECT_FALSE(thrust->isPlaying());
    // The two runs end at 0.45 s and 0.55 s, one on each side of the half second after which the
    // hop ends.
    Simulate(0.45f);
    EXPECT_FALSE(game::GameState::of(world().services()).Use_Gravity);
    Simulate(0.1f);
    EXPECT_TRUE(game::GameState::of(world().services()).Use_Gravity)
        << "half a second later gravity returns";
    ASSERT_FALSE(movement->IsGrounded());

    // In the air a press with an empty tank does nothing.
    energy->Press();
    EXPECT_TRUE(game::GameState::of(world().services()).Use_Gravity);
}

TEST_F(EnergyToolTest, AReleaseDuringAHopFallsAtOnce) {
    Settle();
    game::GameState::of(world().services()).Energy = 0.0f;
    energy->Press();
    Simulate(0.1f);
    energy->Release();
    EXPECT_TRUE(game::GameState::of(world().services()).Use_Gravity);
    // Runs past the moment when the hop would have ended by itself, so a leftover timer would show
    // in the checks below.
    Simulate(2.0f);
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_TRUE(game::GameState::of(world().services()).Use_Gravity);
}

TEST_F(EnergyToolTest, PressingAgainWhileRisingLaunchesAgain) {
    Settle();
    energy->Press();
    Simulate(0.2f);
    energy->Release();
    Simulate(0.3f);  // slowed by gravity
    energy->Press();
    const float start = Height();
    Step();
    // One frame's climb divided by the frame time gives the current speed. After 0.3 s of gravity
    // a rise of 4.43 is down to about 1.5, so reading 4.43 again shows that a press sets the speed
    // instead of adding to it.
    EXPECT_NEAR((Height() - start) / kFrameTime, kLaunchSpeed, 0.05f);
}

TEST_F(EnergyToolTest, WithoutACharacterPressesDoNothingAndTheFaultIsLoggedOnce) {
    Settle();
    world().destroy(character->gameObject());
    // Lets the destruction take effect before the second tool is created, so that one finds no
    // Character when it wakes.
    Step();
    game::EnergyTool& late = world().createObject("LateEnergy").addComponent<game::EnergyTool>();
    for (int press = 0; press < 3; ++press) {
        energy->Press();
        energy->Release();
        late.Press();
        late.Release();
        Step();
    }
    EXPECT_EQ(log.count("EnergyTool on \"LateEnergy\": there is no Character in the scene"), 1u);
    EXPECT_EQ(log.count("EnergyTool on \"Energy\": there is no Character in the scene"), 0u)
        << "its character was there when it woke";
}

}  // namespace
