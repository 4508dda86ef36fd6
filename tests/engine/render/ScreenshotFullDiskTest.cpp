#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/image/Bitmap.h"
#include "engine/render/Screenshot.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

// A screenshot aimed at a full disk: the system's "full" device (1, 7),
// made afresh in a folder of the test so that a fault cannot remove the
// machine's own.
TEST(ScreenshotFullDiskTest, IsAFailureWithTheReasonAndTheDeviceStays) {
    const testing_support::TemporaryDirectory folder;
    const std::filesystem::path full = folder.path() / "full";
    if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
    }
    engine::Bitmap picture;
    picture.width = 4;
    picture.height = 2;
    picture.format = engine::Bitmap::Format::Rgba8;
    picture.pixels.assign(4 * 2 * 4, 200);

    const engine::LogCapture log;
    EXPECT_FALSE(engine::Screenshot::writePng(picture, full));
    EXPECT_TRUE(log.contains("cannot write " + full.string() + ": No space left on device"))
        << ::testing::PrintToString(log.texts());
    EXPECT_TRUE(std::filesystem::is_character_file(full)) << "the device was deleted";
}

}  // namespace
