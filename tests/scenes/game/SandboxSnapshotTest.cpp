#include <gtest/gtest.h>

#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/sandbox/SandboxSnapshot.h"
#include "game/weapons/Weapon.h"
#include "scenes/game/Places.h"
#include "tests/scenes/game/PlaySceneTest.h"

namespace {

using engine::Vec3;
using game::ITEM_TYPE;

// Every record of `expected` against what the sandbox now holds, in order.
void ExpectSameObjects(const game::SandboxSnapshot& expected, const game::SandboxSnapshot& now) {
    ASSERT_EQ(now.objects.size(), expected.objects.size());
    for (size_t i = 0; i < now.objects.size(); ++i) {
        SCOPED_TRACE("object " + std::to_string(i));
        const game::PlacedObject& want = expected.objects[i];
        const game::PlacedObject& got = now.objects[i];
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.index, want.index);
        EXPECT_LT(glm::distance(got.position, want.position), 0.001f);
        EXPECT_GT(std::abs(glm::dot(got.rotation, want.rotation)), 0.99999f);
        EXPECT_LT(glm::distance(got.hullPosition, want.hullPosition), 0.001f);
        EXPECT_EQ(got.side, want.side);
        EXPECT_FLOAT_EQ(got.health, want.health);
        EXPECT_EQ(got.burning, want.burning);
    }
}

class SandboxSnapshotTest : public testing_support::PlaySceneTest {
protected:
    void SetUp() override {
        OpenPlayScene();
        Simulate(0.5f);
    }

    game::Character& Hero() { return *game::Character::Instance.in(world().services()); }

    std::vector<Vec3> Spawns() {
        std::vector<Vec3> spawns;
        for (const scenes::Place& place : scenes::places()) {
            spawns.push_back(place.spawn);
        }
        return spawns;
    }

    // The capture as an autosave takes it, from the parts it found before,
    // checked against one that looks every part up anew.
    game::SandboxSnapshot Capture() {
        game::SandboxSnapshot kept = game::CaptureSandbox(Sandbox(), Spawns(), &parts_);
        ExpectSameObjects(game::CaptureSandbox(Sandbox(), Spawns()), kept);
        return kept;
    }

    game::CapturePartsCache parts_;
};

TEST_F(SandboxSnapshotTest, ARestoredSandboxHasWhatWasPlacedWhereItWasAndTheFightGoesOn) {
    // Round the character: the ship ahead, the rest a quarter turn on.
    Pick("Ships", 0);
    PlaceFan(1, 150.0f);
    Pick("Construction", 0);
    PlaceFan(1, 60.0f);
    // A paper target, hurt and set burning by the flamethrower.
    Pick("Paper", 0);
    Fire(0.1f);
    Pick("Others", 1);
    Simulate(1.5f);
    Fire(0.5f);
    Simulate(0.5f);
    Turn(60.0f);
    // A steel target outlasts the ally's blows, so the fight stays on.
    Pick("Paper", 1);
    PlaceFan(1);
    Turn(100.0f);
    Pick("Allies", 2);
    PlaceFan(1);
    ASSERT_EQ(Sandbox().allItems.size(), 5u);
    // A shot of the main gun into the sky starts the fight.
    Click(Control("MainGun"));
    Simulate(1.5f);
    Fire(0.2f);
    ASSERT_TRUE(Sandbox().fighting);
    Simulate(1.0f);
    Walk({0.0f, 200.0f}, 0.5f);

    ASSERT_GT(Hero().health, 0.0f);
    const game::SandboxSnapshot saved = Capture();
    ASSERT_EQ(saved.objects.size(), 5u);
    EXPECT_TRUE(saved.objects[2].burning);
    EXPECT_LT(saved.objects[2].health, 100.0f);
    EXPECT_TRUE(saved.fighting);
    EXPECT_EQ(saved.character.hand, 1);
    EXPECT_EQ(saved.character.place, 0);

    // Changed: the fight moves and hurts them, one more is placed, the
    // character walks off, burns fuel, looks up and around, and the picker
    // puts the placement gun in hand.
    Simulate(1.0f);
    Walk({0.0f, 200.0f}, 1.0f);
    Press(Control("Energy"));
    Simulate(0.5f);
    Release();
    Simulate(1.5f);
    Press(kLookPad, 2);
    DragBy({0.0f, -60.0f}, 6, 2);
    Step();
    Release(2);
    Turn(30.0f);
    Pick("Paper", 2);
    const size_t standing = Sandbox().allItems.size();
    Fire(0.1f);
    ASSERT_EQ(Sandbox().allItems.size(), standing + 1);
    game::SandboxItem* extra = Sandbox().allItems.back()->getComponent<game::SandboxItem>();
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(game::DataMgr::EraseCount(world().services()), 1);
    const game::SandboxSnapshot changed = Capture();
    ASSERT_GT(glm::distance(changed.character.position, saved.character.position), 1.0f);
    ASSERT_GT(std::abs(changed.character.pitch - saved.character.pitch), 1.0f);
    ASSERT_LT(changed.character.fuel, saved.character.fuel);

    EXPECT_EQ(game::RestoreSandbox(Sandbox(), saved), 0);
    // What stood there went as the erase button takes it, free erase and all.
    EXPECT_FALSE(extra->gameObject().activeSelf());
    EXPECT_EQ(game::DataMgr::EraseCount(world().services()), 0);
    const game::SandboxSnapshot restored = Capture();
    ExpectSameObjects(saved, restored);
    EXPECT_TRUE(Sandbox().fighting);
    EXPECT_EQ(Sandbox().enemyItems.size(), 2u);
    EXPECT_EQ(Sandbox().allieItems.size(), 1u);
    EXPECT_EQ(Sandbox().movableItems.size(), 1u);
    for (const auto& unit : Sandbox().movableItems) {
        EXPECT_TRUE(unit->fighting);
    }
    EXPECT_LT(glm::distance(restored.character.position, saved.character.position), 0.001f);
    EXPECT_NEAR(restored.character.yaw, saved.character.yaw, 0.01f);
    EXPECT_NEAR(restored.character.pitch, saved.character.pitch, 0.01f);
    EXPECT_FLOAT_EQ(restored.character.fuel, saved.character.fuel);
    EXPECT_EQ(restored.character.mainWeapon, saved.character.mainWeapon);
    Simulate(1.5f);
    EXPECT_EQ(Hero().CurrentWeapon(), Hero().MainWeapon());
    // The fight plays on from there: the burning target keeps burning.
    EXPECT_LT(Sandbox().allItems.at(2)->getComponent<game::SandboxItem>()->currHealth,
              saved.objects[2].health);
}

TEST_F(SandboxSnapshotTest, EntriesTheBuildLacksAreSkippedAndCountedAndTheRestArePlaced) {
    game::SandboxSnapshot snapshot;
    snapshot.character.position = scenes::places().front().spawn;
    snapshot.character.fuel = 4.0f;
    const Vec3 ahead = scenes::places().front().spawn + Vec3(0.0f, -0.5f, 6.0f);
    snapshot.objects = {
        {.type = ITEM_TYPE::ENEMIES,
         .index = 0,
         .position = ahead,
         .side = ITEM_TYPE::ENEMIES,
         .health = 40.0f},
        {.type = ITEM_TYPE::ENEMIES, .index = 99, .position = ahead},
        {.type = ITEM_TYPE::SYRINGES, .index = 0, .position = ahead},
        {.type = ITEM_TYPE::ALLIES,
         .index = 0,
         .position = ahead + Vec3(3.0f, 0.0f, 0.0f),
         .side = ITEM_TYPE::ALLIES,
         .health = 100.0f},
    };
    snapshot.fighting = true;

    EXPECT_EQ(game::RestoreSandbox(Sandbox(), snapshot), 2);
    ASSERT_EQ(Sandbox().allItems.size(), 2u);
    EXPECT_FLOAT_EQ(Sandbox().enemyItems.at(0)->currHealth, 40.0f);
    EXPECT_TRUE(Sandbox().fighting);
    EXPECT_FLOAT_EQ(State().Energy, 4.0f);
    // Nothing was placed before, so no erase was spent.
    EXPECT_EQ(game::DataMgr::EraseCount(world().services()), 1);
}

}  // namespace
