#include <gtest/gtest.h>

#include <string>

#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace {

// One melee soldier of each side, by their picker pages' indices.
struct Pairing : testing_support::NamedCase {
    int enemy;
    int ally;
};

class DuelTest : public testing_support::PlaySceneTest,
                 public ::testing::WithParamInterface<Pairing> {
protected:
    void SetUp() override {
        OpenPlayScene();
        Simulate(0.5f);
    }
};

// Placed with the placement gun a few metres apart and set going by a shot
// of the main gun, the two walk up to each other and fight until one of
// them is gone, within 30 s of the shot.
TEST_P(DuelTest, AOneAgainstOneFightEndsWithOneSideGoneWithinThirtySeconds) {
    const Pairing& pairing = GetParam();
    Pick("Enemies", pairing.enemy);
    Fire(0.1f);
    Turn(60.0f);
    Pick("Allies", pairing.ally);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().enemyItems.size(), 1u);
    ASSERT_EQ(Sandbox().allieItems.size(), 1u);
    const game::SandboxItem& enemy = *Sandbox().enemyItems.front().get();
    const game::SandboxItem& ally = *Sandbox().allieItems.front().get();
    ASSERT_EQ(enemy.attack, game::ATTACK_TYPE::MELEE);
    ASSERT_EQ(ally.attack, game::ATTACK_TYPE::MELEE);

    // The main gun's shot into the open sky starts the fight.
    Click(Control("MainGun"));
    Simulate(1.5f);
    Turn(150.0f);
    Fire(0.2f);
    ASSERT_TRUE(Sandbox().fighting);
    float seconds = 0.2f;
    while (seconds < 30.0f && !Sandbox().enemyItems.empty() && !Sandbox().allieItems.empty()) {
        Simulate(0.5f);
        seconds += 0.5f;
    }
    EXPECT_TRUE(Sandbox().enemyItems.empty() || Sandbox().allieItems.empty())
        << "after " << seconds << " s the enemy has " << enemy.currHealth << " health and the ally "
        << ally.currHealth;
    EXPECT_FALSE(Sandbox().fighting && Sandbox().enemyItems.empty());
}

INSTANTIATE_TEST_SUITE_P(MeleePairings, DuelTest,
                         ::testing::Values(Pairing{{"TrooperAgainstGuard"}, 0, 0},
                                           Pairing{{"TrooperAgainstStriker"}, 0, 1},
                                           Pairing{{"TrooperAgainstMech"}, 0, 2},
                                           Pairing{{"BruteAgainstGuard"}, 1, 0},
                                           Pairing{{"BruteAgainstStriker"}, 1, 1},
                                           Pairing{{"BruteAgainstMech"}, 1, 2}),
                         testing_support::CaseName{});

}  // namespace
