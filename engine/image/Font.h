#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/image/GlyphAtlas.h"

namespace engine {

// A typeface read with FreeType. Glyphs are rasterised the first time they
// are asked for at a pixel size and packed into the font's atlas. A font
// whose file is missing or unreadable has no glyphs: text drawn with it is
// empty, with one log line when it was opened.
class Font {
public:
    // One rasterised glyph, in pixels: the bitmap's size, its offset from the
    // pen on the baseline (x right, y up to the bitmap's top), the pen's
    // advance and where the bitmap sits in the atlas.
    struct Glyph {
        Vec2 size{0.0f};
        Vec2 bearing{0.0f};
        float advance = 0.0f;
        GlyphAtlas::Position atlasPosition;
    };
    // Vertical measures of a pixel size: above and below the baseline (the
    // descender is negative) and from one baseline to the next.
    struct LineMetrics {
        float ascender = 0.0f;
        float descender = 0.0f;
        float lineHeight = 0.0f;
    };

    static constexpr int32_t kMaxPixelSize = 256;

    // The interface's font, WenQuanYi Micro Hei (Chinese and Latin), opened
    // on first use and shared for the rest of the process.
    static const std::shared_ptr<Font>& standard();

    explicit Font(const std::filesystem::path& file, int32_t faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return face_ != nullptr; }
    // Sizes are clamped to 1..kMaxPixelSize.
    LineMetrics lineMetrics(int32_t pixelSize);
    // None when the font is not loaded.
    const Glyph* glyph(char32_t codepoint, int32_t pixelSize);
    const GlyphAtlas& atlas() const { return atlas_; }

private:
    bool selectSize(int32_t pixelSize);

    // FreeType's handles, kept opaque so that its headers stay in Font.cpp.
    void* library_ = nullptr;
    void* face_ = nullptr;
    int32_t selectedSize_ = 0;
    GlyphAtlas atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine
