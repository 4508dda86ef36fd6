#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Pixels in memory, rows from the top. The renderer uploads a bitmap as a
// texture and uploads it again whenever `version` has changed (a glyph atlas
// grows, a sprite sheet is redrawn). Versions are unique in the process, so
// a new bitmap that happens to reuse a freed one's address is never taken
// for it.
struct Bitmap {
    enum class Format : int32_t {
        Rgba8,   // 4 bytes a pixel, straight alpha
        Alpha8,  // 1 byte a pixel: coverage, drawn in the vertex colour
    };

    int32_t width = 0;
    int32_t height = 0;
    Format format = Format::Rgba8;
    std::vector<uint8_t> pixels;
    uint64_t version = freshVersion();

    int32_t bytesPerPixel() const { return format == Format::Rgba8 ? 4 : 1; }
    // Call after changing the pixels or the size.
    void markChanged() { version = freshVersion(); }

    static uint64_t freshVersion() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};

using BitmapRef = std::shared_ptr<const Bitmap>;

}  // namespace engine
