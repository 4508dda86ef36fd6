#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Pixels in memory, rows from the top. The renderer uploads a bitmap as a
// texture and uploads it again whenever `version` has changed (a glyph atlas
// grows, a sprite sheet is redrawn).
struct Bitmap {
    enum class Format : int32_t {
        Rgba8,   // 4 bytes a pixel, straight alpha
        Alpha8,  // 1 byte a pixel: coverage, drawn in the vertex colour
    };

    int32_t width = 0;
    int32_t height = 0;
    Format format = Format::Rgba8;
    std::vector<uint8_t> pixels;
    uint64_t version = 0;

    int32_t bytesPerPixel() const { return format == Format::Rgba8 ? 4 : 1; }
};

using BitmapRef = std::shared_ptr<const Bitmap>;

}  // namespace engine
