#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/TemporaryDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A small disk of the test's own (a memory file system mounted on a fresh
// folder), filled up after the settings were saved on it. Mounting needs the
// rights of an administrator; without them the test is skipped.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (mount("tmpfs", disk_.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small disk: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) {
            umount2(disk_.path().c_str(), MNT_DETACH);
        }
    }

    void FillUp() const {
        std::ofstream filler(disk_.path() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void MakeRoom() const { fs::remove(disk_.path() / "filler"); }

    fs::path file() const { return disk_.path() / "settings.db"; }

private:
    testing_support::TemporaryDirectory disk_;
    bool mounted_ = false;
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
        EXPECT_TRUE(log.contains("the settings file " + file().string() +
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
