#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "game/core/GameState.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Weapon.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace {

class PlaySessionTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        OpenPlayScene();
        Simulate(0.5f);
    }

    // Waits in the loader until it has opened the scene again.
    void ThroughTheLoader(std::string_view next) {
        EXPECT_EQ(scenes().activeSceneName(), "Loading");
        for (int frame = 0; frame < 600 && scenes().activeSceneName() != next; ++frame) {
            Step();
        }
        EXPECT_EQ(scenes().activeSceneName(), next);
    }
};

TEST_F(PlaySessionTest, EraseIsFreeOnceAndThenGoesThroughTheRewardedVideo) {
    Pick("Paper", 0);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().allItems.size(), 1u);
    EXPECT_FALSE(Shows(Control("Erase/Video")));
    Click(Control("Erase"));
    EXPECT_TRUE(Sandbox().allItems.empty());
    EXPECT_EQ(engine().store().getInt("EraseCount", -1), 0);
    EXPECT_TRUE(Shows(Control("Erase/Video")));
    EXPECT_FALSE(log.contains("openVideo"));

    // Once the placement gun is ready again.
    Simulate(0.5f);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().allItems.size(), 1u);
    // Off the phone the host grants every video at once.
    Click(Control("Erase"));
    EXPECT_TRUE(log.contains("openVideo"));
    EXPECT_TRUE(log.contains("激励清除"));
    EXPECT_TRUE(Sandbox().allItems.empty());
}

TEST_F(PlaySessionTest, AJetpackPickupRefillsTheFuelAndComesBackAfterThirtySeconds) {
    Press(Control("Energy"));
    Simulate(0.5f);
    Release();
    Simulate(2.0f);
    ASSERT_LT(game::GameState::of(world().services()).Energy, 10.0f);
    ASSERT_TRUE(Shows("Pickup_Jetpack"));
    // The refill lies 10 m ahead and 10 m to the right: half right, on the stick.
    Walk({300.0f, 300.0f}, 15.0f / 6.0f);
    EXPECT_FLOAT_EQ(game::GameState::of(world().services()).Energy, 10.0f);
    EXPECT_FALSE(Shows("Pickup_Jetpack"));
    Simulate(29.0f);
    EXPECT_FALSE(Shows("Pickup_Jetpack"));
    Simulate(1.5f);
    EXPECT_TRUE(Shows("Pickup_Jetpack"));
}

TEST_F(PlaySessionTest, ARewardPickupGivesItsGunOnlyThroughTheHostsVideo) {
    // The revolver lies 2.5 m beyond the jetpack refill, 10 m to the right.
    Walk({300.0f, 300.0f}, 15.0f / 6.0f);
    EXPECT_FALSE(log.contains("openVideo"));
    Walk({0.0f, 300.0f}, 0.6f);
    Simulate(1.5f);
    // Off the phone the host grants the video at once.
    EXPECT_TRUE(log.contains("openVideo"));
    EXPECT_TRUE(log.contains("激励拾取"));
    EXPECT_FALSE(Shows("Pickup_Weapon5"));
    EXPECT_EQ(game::Character::Instance.in(world().services())->CurrentWeapon()->id, 5);
}

TEST_F(PlaySessionTest, AWeaponPickupPutsItsGunInHand) {
    // The second gun lies 20 m behind the spawn point.
    Walk({0.0f, -300.0f}, 21.0f / 6.0f);
    Simulate(1.5f);
    const game::Weapon* current = game::Character::Instance.in(world().services())->CurrentWeapon();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->type, game::WEAPON_TYPE::MAIN);
    EXPECT_EQ(current->id, 2);
    EXPECT_TRUE(current->gameObject().activeInHierarchy());
    EXPECT_FALSE(Shows("Pickup_Weapon2"));
}

TEST_F(PlaySessionTest, HomeAndRespawnLeaveThroughTheLoader) {
    // Die by the fall, then respawn.
    FlyOffThePlaza();
    Simulate(16.0f);
    ASSERT_TRUE(Shows("GameCanvas/DeathPopup"));
    Click("GameCanvas/DeathPopup/Window/Respawn");
    ThroughTheLoader("Game");
    Step(2);
    ASSERT_TRUE(game::Character::Instance.in(world().services()));
    EXPECT_FLOAT_EQ(game::Character::Instance.in(world().services())->health, 100.0f);
    EXPECT_NEAR(PlayerPosition().x, 5.0f, 0.1f);

    FlyOffThePlaza();
    Simulate(16.0f);
    ASSERT_TRUE(Shows("GameCanvas/DeathPopup"));
    Click("GameCanvas/DeathPopup/Window/Home");
    ThroughTheLoader("Main");
}

}  // namespace
