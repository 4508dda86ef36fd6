#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"

// Reading pictures the game drew: their pixels, the share of a region that
// looks a certain way, and where the pictures are kept.
namespace testing_support {

// An 8-bit colour as read back from the screen.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb&) const = default;
    int brightness() const { return r + g + b; }
    // The largest difference in one channel.
    int distance(const Rgb& other) const {
        return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)});
    }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c);

// Converts a 0..1 colour to what the screen holds, and 8-bit channels to a
// colour the screen holds exactly.
Rgb ToRgb(const engine::Color& color);
engine::Color FromRgb(int r, int g, int b);

// Part of a picture in its pixels, rows from the top; right and bottom are
// outside it.
struct Region {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// All of the picture.
Region Whole(const engine::Bitmap& picture);

// The pixel at (x, y) counted from the picture's upper left.
Rgb Pixel(const engine::Bitmap& picture, int x, int y);

// The share of the region's pixels on the picture for which `counts` holds;
// the part of the region off the picture does not count.
template <typename Predicate>
double Share(const engine::Bitmap& picture, const Region& region, Predicate counts) {
    size_t counted = 0;
    size_t all = 0;
    for (int y = std::max(region.top, 0); y < std::min(region.bottom, picture.height); ++y) {
        for (int x = std::max(region.left, 0); x < std::min(region.right, picture.width); ++x) {
            counted += counts(Pixel(picture, x, y)) ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(counted) / static_cast<double>(all) : 0.0;
}

template <typename Predicate>
double Share(const engine::Bitmap& picture, Predicate counts) {
    return Share(picture, Whole(picture), counts);
}

// The share of the region's pixels within `tolerance` of `colour` in every
// channel.
double ShareNear(const engine::Bitmap& picture, const Region& region, Rgb colour,
                 int tolerance = 6);

// The mean difference of two pictures, channel by channel, in levels of 255.
struct ChannelDifference {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;
    double largest() const { return std::max({r, g, b, a}); }
};

std::ostream& operator<<(std::ostream& os, const ChannelDifference& d);

// How two pictures of the same size differ; pictures of different sizes
// differ by all 255 levels (and fail the test).
ChannelDifference MeanDifference(const engine::Bitmap& one, const engine::Bitmap& other);

// Where pictures are kept: $SANDBOX_SCREENSHOT_DIR when it is set
// (scripts/screenshots points it at docs/screenshots/), else `fallback`.
std::filesystem::path PictureFolder(const std::filesystem::path& fallback);

// The PNG `file` as an Rgba8 bitmap; an empty one (and a failure of the
// test) when it cannot be read.
engine::Bitmap ReadPng(const std::filesystem::path& file);

// Writes the picture as a PNG at `file` and gives what reading that file
// back finds, so a test checks the picture that is kept; an empty bitmap
// (and a failure of the test) when it cannot.
engine::Bitmap KeepAndReadBack(const engine::Bitmap& picture, const std::filesystem::path& file);

}  // namespace testing_support
