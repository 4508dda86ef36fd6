#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/render/ScreenshotQueue.h"
#include "engine/render/Thumbnail.h"
#include "tests/engine/render/RenderTest.h"

namespace testing_support {
namespace {

using engine::Bitmap;
using engine::Thumbnail;

// A picture of `width` by `height` whose left half is `left` and right half `right`.
Bitmap Halves(int32_t width, int32_t height, Rgb left, Rgb right) {
    Bitmap picture;
    picture.width = width;
    picture.height = height;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const Rgb c = x < width / 2 ? left : right;
            for (const int channel : {c.r, c.g, c.b, 255}) {
                picture.pixels.push_back(static_cast<uint8_t>(channel));
            }
        }
    }
    return picture;
}

TEST(ThumbnailTest, APictureIsShrunkToItsLongestSideByAveragingAndASmallOneIsKept) {
    const Rgb red{200, 10, 10};
    const Rgb blue{10, 10, 200};
    struct Case {
        int32_t width, height, longest, wantWidth, wantHeight;
    };
    for (const Case c : {Case{1920, 1080, 256, 256, 144}, Case{1080, 1920, 256, 144, 256},
                         Case{4000, 10, 256, 256, 1}, Case{200, 100, 256, 200, 100}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Bitmap small = Thumbnail::shrink(Halves(c.width, c.height, red, blue), c.longest);
        EXPECT_EQ(small.width, c.wantWidth);
        EXPECT_EQ(small.height, c.wantHeight);
        EXPECT_EQ(Pixel(small, 0, 0), red);
        EXPECT_EQ(Pixel(small, small.width - 1, small.height - 1), blue);
    }
    // Where a pixel stands for both halves it is their average.
    const Bitmap mixed = Thumbnail::shrink(Halves(6, 2, red, blue), 2);
    ASSERT_EQ(mixed.width, 2);
    EXPECT_EQ(Pixel(mixed, 0, 0), red);
    const Bitmap middle = Thumbnail::shrink(Halves(2, 2, red, blue), 1);
    EXPECT_EQ(Pixel(middle, 0, 0), (Rgb{105, 10, 105}));
}

class ThumbnailQueueTest : public RenderTest {};

// The thumbnail of a frame goes as a screenshot does, on the queue's own
// thread, and replaces the one there only once it is written whole.
TEST_F(ThumbnailQueueTest, IsWrittenByTheScreenshotQueueAndReplacesTheOldOneWhole) {
    const std::filesystem::path path = dataDirectory() / "sandboxes" / "20270101-000000.png";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "old";
    bool written = false;
    {
        engine::ScreenshotQueue queue(1, &Thumbnail::write);
        Step();
        queue.request(kSize, {.path = path, .done = [&written](bool ok) { written = ok; }});
        queue.finish();
    }
    EXPECT_TRUE(written);
    const Bitmap kept = ReadPng(path);
    EXPECT_EQ(kept.width, kSize.x);
    EXPECT_EQ(kept.height, kSize.y);
    std::filesystem::path aside = path;
    aside += ".writing";
    EXPECT_FALSE(std::filesystem::exists(aside));

    // A folder where the file should go: nothing is written, the old stays.
    const std::filesystem::path blocked = dataDirectory() / "blocked.png";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(Thumbnail::write(kept, blocked));
    EXPECT_TRUE(log.contains("cannot write " + blocked.string() + ": Is a directory"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
}

}  // namespace
}  // namespace testing_support
