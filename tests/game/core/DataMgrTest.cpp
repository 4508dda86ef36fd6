/*
 * Checks how DataMgr reads and writes the player's settings through its static methods, which take
 * a world's services and end up in the engine's key-value store. The tests write through one side
 * and read through the other to pin down defaults, ranges and stored forms. Volume is held by the
 * registered instance once it is known, whereas view and vibration follow each change of the
 * store. The remaining tests cover how long the instance lives: restarts, scene loads, duplicates
 * and its absence.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/store/KeyValueStore.h"
#include "game/core/DataMgr.h"
#include "tests/support/EngineTest.h"

namespace {

using game::DataMgr;

class DataMgrTest : public testing_support::EngineTest {
protected:
    // The instance is registered as soon as the component is added, so tests can use the settings
    // without running a frame first.
    DataMgrTest() { AddDataMgr(); }

    engine::GameObject& AddDataMgr() {
        engine::GameObject& object = world().createObject("DataMgr");
        object.addComponent<DataMgr>();
        return object;
    }

    engine::KeyValueStore& store() { return engine().store(); }
};

TEST_F(DataMgrTest, EmptyStoreReadsTheDefaults) {
    EXPECT_EQ(DataMgr::Volume(world().services()), 100);
    EXPECT_EQ(DataMgr::View(world().services()), 5);
    EXPECT_TRUE(DataMgr::Vibration(world().services()));
    EXPECT_TRUE(DataMgr::Guide(world().services()));
    EXPECT_EQ(DataMgr::EraseCount(world().services()), 1);
}

TEST_F(DataMgrTest, WritesFollowTheRangeRules) {
    struct Case {
        int32_t written;
        int32_t storedView;
        int32_t storedEraseCount;
    };
    // View is limited to 0..10 and the erase count only from below: 15 is stored as 10 and 15, -3
    // as 0 and 0, and 7 unchanged in both.
    for (const Case& c : {Case{15, 10, 15}, Case{-3, 0, 0}, Case{-2, 0, 0}, Case{7, 7, 7}}) {
        DataMgr::View(world().services(), c.written);
        DataMgr::EraseCount(world().services(), c.written);
        // The fallback -100 is no expected result, so a write that never reached the store shows
        // up as a failure.
        EXPECT_EQ(store().getInt("View", -100), c.storedView) << c.written;
        EXPECT_EQ(store().getInt("EraseCount", -100), c.storedEraseCount) << c.written;
    }
}

TEST_F(DataMgrTest, SwitchesAreOnOnlyWhenStoredAsOne) {
    // The values 2 and -1 show that the test is for exactly 1, not for non-zero.
    for (int32_t stored : {0, 1, 2, -1}) {
        store().setInt("Vibration", stored);
        store().setInt("Guide", stored);
        EXPECT_EQ(DataMgr::Vibration(world().services()), stored == 1) << stored;
        EXPECT_EQ(DataMgr::Guide(world().services()), stored == 1) << stored;
    }
    DataMgr::Vibration(world().services(), false);
    DataMgr::Guide(world().services(), true);
    EXPECT_EQ(store().getInt("Vibration", -1), 0);
    EXPECT_EQ(store().getInt("Guide", -1), 1);
}

TEST_F(DataMgrTest, VolumeIsCachedAcrossAClearedStore) {
    DataMgr::Volume(world().services(), 40);
    EXPECT_EQ(DataMgr::Volume(world().services()), 40);
    EXPECT_EQ(store().getInt("Sound", -1), 40);

    DataMgr::View(world().services(), 8);
    store().deleteAll();
    // The volume still comes from the instance although its key is gone; the view, written as 8,
    // falls back to its default 5.
    EXPECT_EQ(DataMgr::Volume(world().services()), 40);
    EXPECT_EQ(DataMgr::View(world().services()), 5);
}

TEST_F(DataMgrTest, TheFirstReadOfVolumeComesFromTheStore) {
    store().setInt("Sound", 30);
    EXPECT_EQ(DataMgr::Volume(world().services()), 30);
    // This write bypasses DataMgr after the volume has been read, so the cached 30 stays in force.
    store().setInt("Sound", 60);
    EXPECT_EQ(DataMgr::Volume(world().services()), 30);
}

// The view and vibration settings are kept between reads too (the look pads
// read the view every frame, a hit reads the vibration), but any change to
// the store is seen: they must never lag behind the settings.
TEST_F(DataMgrTest, KeptSettingsFollowEveryChangeOfTheStore) {
    EXPECT_EQ(DataMgr::View(world().services()), 5);
    EXPECT_TRUE(DataMgr::Vibration(world().services()));
    store().setInt("View", 7);
    store().setInt("Vibration", 0);
    EXPECT_EQ(DataMgr::View(world().services()), 7);
    EXPECT_FALSE(DataMgr::Vibration(world().services()));
    DataMgr::Vibration(world().services(), true);
    EXPECT_TRUE(DataMgr::Vibration(world().services()));
    store().deleteKey("View");
    store().setInt("Vibration", 2);
    EXPECT_EQ(DataMgr::View(world().services()), 5);
    EXPECT_FALSE(DataMgr::Vibration(world().services()));
    store().deleteAll();
    // With the key gone the default applies again, whereas the stored 2 just before counted as
    // off.
    EXPECT_TRUE(DataMgr::Vibration(world().services()));
}

TEST_F(DataMgrTest, ValuesSurviveARestart) {
    DataMgr::Volume(world().services(), 25);
    DataMgr::View(world().services(), 9);
    DataMgr::Guide(world().services(), false);
    RestartEngine();
    // The new world has no manager of its own. The cached volume went with the old one, so 25 can
    // only come from the saved store.
    AddDataMgr();
    EXPECT_EQ(DataMgr::Volume(world().services()), 25);
    EXPECT_EQ(DataMgr::View(world().services()), 9);
    EXPECT_FALSE(DataMgr::Guide(world().services()));
}

TEST_F(DataMgrTest, ASecondInstanceRemovesItsOwnObject) {
    DataMgr* first = DataMgr::Instance.in(world().services());
    ASSERT_NE(first, nullptr);
    // A handle, not a reference, because the object is expected to be gone after the step and a
    // handle can be asked about that.
    engine::Handle<engine::GameObject> second = AddDataMgr();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(DataMgr::Instance.in(world().services()), first);
}

TEST_F(DataMgrTest, TheInstanceOutlivesSceneLoads) {
    scenes().registerScene({.name = "Other", .prepare = {}, .build = {}});
    DataMgr* first = DataMgr::Instance.in(world().services());
    scenes().loadScene("Other");
    EXPECT_EQ(DataMgr::Instance.in(world().services()), first);
    EXPECT_EQ(world().find("DataMgr"), &first->gameObject());
}

TEST_F(DataMgrTest, VolumeWithoutAnInstanceUsesTheStoreAndSaysSo) {
    world().destroy(DataMgr::Instance.in(world().services())->gameObject());
    Step();
    ASSERT_FALSE(DataMgr::Instance.in(world().services()));
    // With no instance to cache it, the value has to pass through the store in both directions.
    DataMgr::Volume(world().services(), 12);
    EXPECT_EQ(DataMgr::Volume(world().services()), 12);
    EXPECT_EQ(store().getInt("Sound", -1), 12);
}

}  // namespace
