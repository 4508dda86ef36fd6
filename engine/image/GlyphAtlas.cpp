/*
 * Packs images left to right on shelves, each as tall as its tallest image plus padding. When a
 * shelf has no width left the next one starts below it, and when the height runs out the bitmap
 * doubles.
 */
#include "engine/image/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Empty pixels between glyphs, so that filtering never bleeds a neighbour in.
constexpr int32_t kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() : bitmap_(std::make_shared<Bitmap>()) {
    bitmap_->width = kWidth;
    bitmap_->height = kStartHeight;
    bitmap_->format = Bitmap::Format::Alpha8;
    bitmap_->pixels.assign(static_cast<size_t>(kWidth) * kStartHeight, 0);
}

std::optional<GlyphAtlas::Position> GlyphAtlas::add(int32_t width, int32_t height,
                                                    const uint8_t* rows, int32_t pitch) {
    if (width < 0 || height < 0 || width + 2 * kPadding > kWidth) {
        return std::nullopt;
    }
    if (shelfX_ + width + kPadding > kWidth) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    while (shelfY_ + height + 2 * kPadding > bitmap_->height) {
        if (!grow()) {
            return std::nullopt;
        }
    }
    // On an empty atlas a 10 × 12 image lands at (1, 1) and moves shelfX_ to 11, so the next
    // starts at x 12 and column 11 stays empty.
    const Position position{shelfX_ + kPadding, shelfY_ + kPadding};
    for (int32_t row = 0; row < height; ++row) {
        std::memcpy(&bitmap_->pixels[static_cast<size_t>(position.y + row) * kWidth + position.x],
                    rows + static_cast<ptrdiff_t>(row) * pitch, static_cast<size_t>(width));
    }
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    bitmap_->markChanged();
    return position;
}

bool GlyphAtlas::grow() {
    if (bitmap_->height >= kMaxHeight) {
        return false;
    }
    // Only the height changes, so each row keeps its offset in the pixels and earlier positions
    // stay valid; coordinates divided by the height do not, hence the new generation.
    bitmap_->height *= 2;
    bitmap_->pixels.resize(static_cast<size_t>(kWidth) * bitmap_->height, 0);
    ++generation_;
    bitmap_->markChanged();
    return true;
}

}  // namespace engine
