#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/image/Bitmap.h"

namespace engine {

// Packs glyph images into one Alpha8 bitmap, row by row on shelves. The
// bitmap keeps its width and doubles its height when full, up to a limit;
// every change bumps its version so that the renderer uploads it again.
class GlyphAtlas {
public:
    struct Position {
        int32_t x = 0;
        int32_t y = 0;
    };

    static constexpr int32_t kWidth = 1024;
    static constexpr int32_t kStartHeight = 256;
    static constexpr int32_t kMaxHeight = 4096;

    GlyphAtlas();

    // Copies a width × height coverage image (rows from the top, `pitch`
    // bytes apart) into free space; where it went, or none when the atlas is
    // full at its largest.
    std::optional<Position> add(int32_t width, int32_t height, const uint8_t* rows, int32_t pitch);

    const Bitmap& bitmap() const { return *bitmap_; }
    // Counts the times the bitmap grew: texture coordinates worked out
    // before a growth are stale.
    uint32_t generation() const { return generation_; }

private:
    bool grow();

    std::shared_ptr<Bitmap> bitmap_;
    int32_t shelfX_ = 0;
    int32_t shelfY_ = 0;
    int32_t shelfHeight_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
