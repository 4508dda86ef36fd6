#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/SmallDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A small disk of the test's own, filled up after the settings were saved
// on it; without the rights to mount one the test is skipped.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk_.mounted()) {
            GTEST_SKIP() << "cannot mount a small disk: " << disk_.whyNot();
        }
    }
    void FillUp() const { disk_.fillUp(); }
    void MakeRoom() const { disk_.makeRoom(); }

    fs::path file() const { return disk_.path() / "settings.db"; }

private:
    testing_support::SmallDisk disk_{64};
};

// The saved settings are read; changes last in memory, and none of the old
// ones are lost once there is room again.
TEST_F(FullDiskTest, SavedSettingsAreReadAndChangesLastInMemory) {
    KeyValueStore(file()).setInt("Sound", 40);
    FillUp();
    {
        const LogCapture log;
        KeyValueStore settings(file());
        EXPECT_EQ(settings.getInt("Sound", 100), 40);
        EXPECT_TRUE(
            log.contains("the settings file " + file().string() +
                         " cannot be changed (disk I/O error); using the settings it holds"))
            << ::testing::PrintToString(log.texts());
        settings.setInt("Sound", 70);
        EXPECT_EQ(settings.getInt("Sound", 100), 70);
    }
    MakeRoom();
    KeyValueStore settings(file());
    EXPECT_EQ(settings.getInt("Sound", 100), 40);
    settings.setInt("Sound", 60);
    EXPECT_EQ(KeyValueStore(file()).getInt("Sound", 100), 60);
}

}  // namespace
}  // namespace engine
