/*
 * Turns pictures into numbers that tests can compare, and takes them to PNG files and back. Pixels
 * are four bytes each, in the order red, green, blue, alpha, with rows from the top and no
 * padding; the lookup, the comparison and the PNG reading all rely on that layout. Pictures that
 * cannot be compared or read fail the test but still give a value back.
 */
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>

#include "engine/render/Screenshot.h"

namespace testing_support {

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb ToRgb(const engine::Color& color) {
    // Rounds to the nearest level instead of cutting off: 0.25 gives 63.75, so 64. Nothing is
    // clamped, so a channel above 1 gives more than 255.
    auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

engine::Color FromRgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

Region Whole(const engine::Bitmap& picture) {
    return {0, 0, picture.width, picture.height};
}

Rgb Pixel(const engine::Bitmap& picture, int x, int y) {
    // The caller keeps x and y inside the picture. In one 10 pixels wide, (2, 1) starts at byte
    // (10 + 2) * 4 = 48.
    const size_t at = (static_cast<size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
}

double ShareNear(const engine::Bitmap& picture, const Region& region, Rgb colour, int tolerance) {
    return Share(picture, region, [&](Rgb c) { return c.distance(colour) <= tolerance; });
}

std::ostream& operator<<(std::ostream& os, const ChannelDifference& d) {
    return os << "(r " << d.r << ", g " << d.g << ", b " << d.b << ", a " << d.a << ")";
}

ChannelDifference MeanDifference(const engine::Bitmap& one, const engine::Bitmap& other) {
    const size_t bytes = static_cast<size_t>(one.width) * one.height * 4;
    // Checking both buffers against the size keeps the loop inside them, and refusing zero bytes
    // avoids a division by zero below.
    if (one.width != other.width || one.height != other.height || one.pixels.size() != bytes ||
        other.pixels.size() != bytes || bytes == 0) {
        ADD_FAILURE() << "pictures of " << one.width << "x" << one.height << " and " << other.width
                      << "x" << other.height << " cannot be compared";
        return {255.0, 255.0, 255.0, 255.0};
    }
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
    for (size_t i = 0; i < bytes; ++i) {
        sums[i % 4] += std::abs(one.pixels[i] - other.pixels[i]);
    }
    const double pixels = static_cast<double>(bytes / 4);
    return {sums[0] / pixels, sums[1] / pixels, sums[2] / pixels, sums[3] / pixels};
}

std::filesystem::path PictureFolder(const std::filesystem::path& fallback) {
    const char* folder = std::getenv("SANDBOX_SCREENSHOT_DIR");
    // A variable set to nothing counts as unset.
    return folder && *folder ? std::filesystem::path(folder) : fallback;
}

engine::Bitmap ReadPng(const std::filesystem::path& file) {
    engine::Bitmap kept;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; `channels` only receives the file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &kept.width, &kept.height, &channels, 4);
    if (!pixels) {
        ADD_FAILURE() << "cannot read " << file << " as a PNG";
        return {};
    }
    kept.pixels.assign(pixels, pixels + static_cast<size_t>(kept.width) * kept.height * 4);
    stbi_image_free(pixels);
    return kept;
}

engine::Bitmap KeepAndReadBack(const engine::Bitmap& picture, const std::filesystem::path& file) {
    EXPECT_TRUE(engine::Screenshot::writePng(picture, file));
    return ReadPng(file);
}

}  // namespace testing_support
