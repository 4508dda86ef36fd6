#include <gtest/gtest.h>

#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Weapon.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace {

using engine::Vec3;
using game::ITEM_TYPE;

class PlayFightTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        OpenPlayScene();
        Simulate(0.5f);
    }

    // Takes the main gun in hand and waits for the holster animation.
    void DrawMainGun() {
        Click(Control("MainGun"));
        Simulate(1.5f);
    }

    game::SandboxItem& Unit(size_t index) {
        return *Sandbox().allItems.at(index)->getComponent<game::SandboxItem>();
    }
};

TEST_F(PlayFightTest, PlacedSidesWalkToEachOtherAndFightUntilOneIsGone) {
    Pick("Enemies", 0);
    PlaceFan(3);
    // The mech soldiers outlast the troopers, so the enemy side goes first.
    Turn(300.0f);
    Pick("Allies", 2);
    PlaceFan(3);
    ASSERT_EQ(Sandbox().enemyItems.size(), 3u);
    ASSERT_EQ(Sandbox().allieItems.size(), 3u);
    const Vec3 enemyStart = Unit(0).gameObject().transform().position();

    // A shot of the main gun starts the fight; aim into the open sky.
    DrawMainGun();
    EXPECT_NE(game::Character::Instance.in(world().services())->CurrentWeapon(), nullptr);
    EXPECT_EQ(game::Character::Instance.in(world().services())->CurrentWeapon()->type,
              game::WEAPON_TYPE::MAIN);
    Turn(150.0f);
    Fire(0.2f);
    EXPECT_TRUE(Sandbox().fighting);
    Simulate(1.0f);
    EXPECT_GT(glm::length(Unit(0).gameObject().transform().position() - enemyStart), 1.0f);

    for (int second = 0; second < 90 && Sandbox().fighting; ++second) {
        Simulate(1.0f);
    }
    EXPECT_FALSE(Sandbox().fighting);
    EXPECT_TRUE(Sandbox().enemyItems.empty() || Sandbox().allieItems.empty());
    for (const auto& unit : Sandbox().movableItems) {
        EXPECT_FALSE(unit->fighting);
    }
}

TEST_F(PlayFightTest, ThePlayersBulletsHurtEnemiesAndNeverAllies) {
    Pick("Paper", 0);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().enemyItems.size(), 1u);
    game::SandboxItem& target = Unit(0);
    DrawMainGun();
    Fire(1.0f);
    EXPECT_LT(target.currHealth, target.health);

    // The ally walks round the character to the paper target behind it,
    // through the line of fire.
    Turn(300.0f);
    Pick("Allies", 0);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().allieItems.size(), 1u);
    game::SandboxItem& ally = Unit(1);
    DrawMainGun();
    Fire(1.5f);
    EXPECT_FLOAT_EQ(ally.currHealth, ally.health);
}

TEST_F(PlayFightTest, TheFlamethrowerSetsAUnitBurningAndLeavesABurningAreaThatHurtsTheCharacter) {
    Pick("Paper", 0);
    Fire(0.1f);
    ASSERT_EQ(Sandbox().allItems.size(), 1u);
    game::SandboxItem& target = Unit(0);
    ASSERT_TRUE(target.flammable);
    Pick("Others", 1);
    Simulate(1.5f);
    ASSERT_EQ(game::Character::Instance.in(world().services())->CurrentWeapon()->type,
              game::WEAPON_TYPE::FIRE);
    Fire(0.5f);
    EXPECT_TRUE(target.flaming);
    Simulate(1.0f);
    EXPECT_LT(target.currHealth, target.health - 5.0f);

    // Away from the target the flames land on the floor and keep burning there.
    Turn(300.0f);
    Fire(0.3f);
    Simulate(0.5f);
    EXPECT_TRUE(Shows("ObjectPool/FireFieldPool/FireField(Clone)"));
    const float before = game::Character::Instance.in(world().services())->health;
    Walk({0.0f, 300.0f}, 1.0f);
    Simulate(1.5f);
    EXPECT_LT(game::Character::Instance.in(world().services())->health, before);
}

}  // namespace
