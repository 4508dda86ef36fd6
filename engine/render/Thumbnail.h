#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/image/Bitmap.h"

namespace engine {

// Small pictures of a frame, such as a saved sandbox's: shrunk and written
// by a ScreenshotQueue's worker (give writeThumbnail as its Writer), off
// the frame's thread.
class Thumbnail {
public:
    // The longer side of a thumbnail, in pixels.
    static constexpr int32_t kLongestSide = 256;

    // `picture` made smaller, each pixel the average of the block it stands
    // for, so that its longer side is at most `longest`; a picture already
    // that small is kept as it is.
    static Bitmap shrink(const Bitmap& picture, int32_t longest = kLongestSide);
    // Writes `picture` shrunk as a PNG aside, then renames it over `path`,
    // so a list never shows half a picture. False, with a log line, when it
    // cannot be written; a thumbnail that was there stays.
    static bool write(const Bitmap& picture, const std::filesystem::path& path);
};

}  // namespace engine
