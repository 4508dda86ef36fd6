/*
 * Writes a well-formed picture to a device that has no space left. The write must return false and
 * log the system's reason, and the device must still be there afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/image/Bitmap.h"
#include "engine/render/Screenshot.h"
#include "tests/support/FullDevice.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

TEST(ScreenshotFullDiskTest, IsAFailureWithTheReasonAndTheDeviceStays) {
    const testing_support::TemporaryDirectory folder;
    std::string whyNot;
    const auto full = testing_support::makeFullDevice(folder.path(), whyNot);
    if (!full) {
        // Where such a device cannot be made, the test is skipped with the reason.
        GTEST_SKIP() << whyNot;
    }
    engine::Bitmap picture;
    picture.width = 4;
    picture.height = 2;
    picture.format = engine::Bitmap::Format::Rgba8;
    // 4 x 2 pixels of 4 bytes each, as the format needs, so the picture itself is no cause for
    // refusal.
    picture.pixels.assign(4 * 2 * 4, 200);

    const engine::LogCapture log;
    EXPECT_FALSE(engine::Screenshot::writePng(picture, *full));
    EXPECT_TRUE(log.contains("cannot write " + full->string() + ": No space left on device"))
        << ::testing::PrintToString(log.texts());
    EXPECT_TRUE(std::filesystem::is_character_file(*full)) << "the device was deleted";
}

}  // namespace
