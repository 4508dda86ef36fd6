/*
 * Plays walking, turning, flying and falling to death through the on-screen controls, then reads
 * the outcome from the character's position, the game state, the log and the popups. SetUp opens
 * the scene for each test, so all begin at the spawn point. Time passes only as the tests simulate
 * it, so each check depends on the steps before it.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/player/Character.h"
#include "game/player/Character_Movement.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace {

using engine::Vec3;

class PlayMovementTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override { OpenPlayScene(); }
};

TEST_F(PlayMovementTest, TheSceneOpensWithTheCharacterAtTheSpawnPointAndTheControlsShown) {
    EXPECT_TRUE(log.contains("changeState2"));
    EXPECT_TRUE(Shows(std::string(kControls)));
    EXPECT_FALSE(Shows("GameCanvas/SandboxPopup"));
    EXPECT_FALSE(Shows("GameCanvas/DeathPopup"));
    const Vec3 at = PlayerPosition();
    EXPECT_NEAR(at.x, 5.0f, 0.1f);
    EXPECT_NEAR(at.z, 0.0f, 0.1f);
    // Standing on the plaza, not falling through it.
    Simulate(1.0f);
    EXPECT_NEAR(PlayerPosition().y, 0.0f, 0.2f);
    EXPECT_TRUE(Player().getComponent<game::Character_Movement>()->IsGrounded());
}

TEST_F(PlayMovementTest, TheMoveJoystickWalksTheWayTheLookPadTurnedTheCharacter) {
    Simulate(0.5f);
    // Read after half a second, so that settling on the ground does not count as walking.
    const Vec3 start = PlayerPosition();
    Walk({0.0f, 300.0f}, 1.0f);
    const Vec3 walked = PlayerPosition() - start;
    EXPECT_GT(walked.z, 4.0f);
    EXPECT_NEAR(walked.x, 0.0f, 0.2f);

    // 150 pixels to the right turn the character 90 degrees to the right.
    Turn(150.0f);
    EXPECT_NEAR(PlayerForward().x, 1.0f, 0.05f);
    const Vec3 before = PlayerPosition();
    Walk({0.0f, 300.0f}, 1.0f);
    EXPECT_GT(PlayerPosition().x - before.x, 4.0f);
}

TEST_F(PlayMovementTest, TheEnergyButtonLiftsTheCharacterOnItsFuelAndReleasingItLands) {
    Simulate(0.5f);
    const float ground = PlayerPosition().y;
    Press(Control("Energy"));
    Simulate(2.0f);
    EXPECT_GT(PlayerPosition().y - ground, 7.0f);
    // The climb must also have cost fuel; height alone would not show that.
    EXPECT_LT(game::GameState::of(world().services()).Energy, 8.5f);
    Release();
    Simulate(4.0f);
    EXPECT_NEAR(PlayerPosition().y, ground, 0.2f);
    EXPECT_TRUE(Player().getComponent<game::Character_Movement>()->IsGrounded());
}

TEST_F(PlayMovementTest, FlyingOffTheWorldEndsInTheDeathPopupWithTheControlsHiddenAndUnitsStopped) {
    // An enemy behind the character, set on it by a shot of the main gun.
    Turn(300.0f);
    // At 0.6 degrees a pixel (150 pixels make 90 degrees) the 300 above are half a circle, and the
    // same turn later faces the character forward again for the flight.
    Pick("Enemies", 0);
    Fire(0.1f);
    ASSERT_EQ(game::SandboxMgr::Instance.in(world().services())->movableItems.size(), 1u);
    // Picking an enemy left the placement gun in hand, so the main gun is chosen and given 1.5
    // seconds to come up before the shot.
    Click(Control("MainGun"));
    Simulate(1.5f);
    Fire(0.1f);
    // A reference into the list, so its first element has to stay in place until the last check.
    const auto& enemy = game::SandboxMgr::Instance.in(world().services())->movableItems.front();
    ASSERT_TRUE(enemy->fighting);
    Turn(300.0f);

    // The way off the plaza is the player's choice: a flight over its gate.
    FlyOffThePlaza();
    EXPECT_GT(PlayerPosition().z, 75.0f);
    EXPECT_LT(PlayerPosition().y, -1.0f);
    Simulate(16.0f);
    EXPECT_TRUE(log.contains("changeState3"));
    EXPECT_TRUE(Shows("GameCanvas/DeathPopup"));
    EXPECT_FALSE(Shows(std::string(kControls)));
    EXPECT_FALSE(Player().activeSelf());
    // It was fighting before the flight, so this shows that the death stopped it.
    EXPECT_FALSE(enemy->fighting);
}

}  // namespace
