#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/SignalTarget.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DataMgr.h"
#include "game/core/GameNews.h"
#include "game/core/GameState.h"
#include "game/core/MessageMgr.h"
#include "game/core/PoolMgr.h"
#include "game/services/LocalizationManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using game::GameState;

// Two engines side by side in one process, as two games would run: what the
// game keeps for a run is each world's own, whatever the other one does.
class TwoEnginesTest : public testing_support::EngineTest {
protected:
    TwoEnginesTest()
        : other(std::make_unique<engine::Engine>(
              engine::EngineOptions{.dataDirectory = otherData.path()})) {
        for (engine::World* each : {&world(), &otherWorld()}) {
            each->createObject("DataMgr").addComponent<game::DataMgr>();
        }
    }

    engine::World& otherWorld() { return other->world(); }
    const engine::Services& mine() { return world().services(); }
    const engine::Services& theirs() { return otherWorld().services(); }

    testing_support::TemporaryDirectory otherData;
    std::unique_ptr<engine::Engine> other;
};

TEST_F(TwoEnginesTest, WhatARunKeepsIsEachWorldsOwn) {
    GameState& state = GameState::of(mine());
    state.tip_Index = 12;
    state.guiding = true;
    state.Energy = 2.0f;
    state.Use_Gravity = false;
    state.ItemType = game::ITEM_TYPE::SHIPS;
    state.ItemIndex = 3;
    state.vehicleEvents.AddedEvent = true;
    int entered = 0;
    state.vehicleEvents.OnEnter.add([&] { ++entered; });

    const GameState& untouched = GameState::of(theirs());
    EXPECT_NE(&untouched, &state);
    EXPECT_EQ(untouched.tip_Index, 0);
    EXPECT_FALSE(untouched.guiding);
    EXPECT_FLOAT_EQ(untouched.Energy, GameState::kFullEnergy);
    EXPECT_TRUE(untouched.Use_Gravity);
    EXPECT_EQ(untouched.ItemType, game::ITEM_TYPE::PAPER);
    EXPECT_EQ(untouched.ItemIndex, 0);
    EXPECT_FALSE(untouched.vehicleEvents.AddedEvent);
    GameState::of(theirs()).vehicleEvents.OnEnter.raise();
    EXPECT_EQ(entered, 0);
}

TEST_F(TwoEnginesTest, EachHasItsManagersSettingsPoolLanguageAndNews) {
    // Managers: a toast manager in one world only, a settings manager in each.
    game::MessageMgr& toasts = world().createObject("Toasts").addComponent<game::MessageMgr>();
    EXPECT_EQ(game::MessageMgr::Instance.in(mine()), &toasts);
    EXPECT_EQ(game::MessageMgr::Instance.in(theirs()), nullptr);
    EXPECT_NE(game::DataMgr::Instance.in(mine()), game::DataMgr::Instance.in(theirs()));

    // Settings go to each engine's own store.
    game::DataMgr::Volume(mine(), 20);
    game::DataMgr::Guide(mine(), false);
    EXPECT_EQ(game::DataMgr::Volume(theirs()), 100);
    EXPECT_TRUE(game::DataMgr::Guide(theirs()));
    EXPECT_EQ(other->store().getInt("Sound", -1), -1);

    // Pools: a copy made by one is its world's, and the other pool makes its own.
    const engine::Template shot("Shot", [](engine::GameObject&) {});
    engine::GameObject& mineCopy = game::PoolMgr::Instance(world()).Get(shot);
    engine::GameObject& theirCopy = game::PoolMgr::Instance(otherWorld()).Get(shot);
    EXPECT_EQ(&mineCopy.world(), &world());
    EXPECT_EQ(&theirCopy.world(), &otherWorld());
    game::PoolMgr::Instance(world()).Push(mineCopy);
    EXPECT_NE(&game::PoolMgr::Instance(otherWorld()).Get(shot), &mineCopy);

    // Languages.
    game::LocalizationManager::ResetInstance(world());
    game::LocalizationManager::ResetInstance(otherWorld());
    game::LocalizationManager::GetInstance(mine()).setLang("en");
    EXPECT_EQ(game::LocalizationManager::GetInstance(theirs()).language, "zh");

    // News: a shot in one world is not heard in the other.
    std::vector<game::WEAPON_TYPE> heard;
    game::GameNews::of(theirs()).shotFired.add(
        [&](game::WEAPON_TYPE type) { heard.push_back(type); });
    game::GameNews::of(mine()).shotFired.raise(game::WEAPON_TYPE::MAIN);
    EXPECT_TRUE(heard.empty());
}

// Either may go first; the other runs on.
TEST_F(TwoEnginesTest, OneEngineGoingLeavesTheOtherRunning) {
    game::DataMgr::Volume(theirs(), 40);
    RestartEngine();
    other->tick(kFrameTime);
    EXPECT_EQ(game::DataMgr::Volume(theirs()), 40);
    other.reset();
    Step();
    EXPECT_EQ(game::DataMgr::Volume(mine()), 100);
}

}  // namespace
