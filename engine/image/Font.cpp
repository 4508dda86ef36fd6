/*
 * Rasterises characters with FreeType and caches each result by codepoint and pixel size. A lookup
 * tries the cache first; on a miss it sets the face's size, renders, copies the image into the
 * atlas and stores the measures. The face has one current size, shared by glyph and lineMetrics,
 * so both go through selectSize before they read from it.
 */
#include "engine/image/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Installed with the system's font package (fonts-wqy-microhei).
constexpr const char* kStandardFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

FT_Library asLibrary(void* library) {
    return static_cast<FT_Library>(library);
}
FT_Face asFace(void* face) {
    return static_cast<FT_Face>(face);
}

// FreeType measures in 26.6 fixed point.
float fromFixed(FT_Pos value) {
    // Six of the bits are the fraction, so 1216 becomes 1216 / 64 = 19 pixels.
    return static_cast<float>(value) / 64.0f;
}

uint64_t glyphKey(char32_t codepoint, int32_t pixelSize) {
    // The size fills the upper 32 bits and the codepoint the lower: U+0041 at 16 pixels gives
    // 0x1000000041.
    return (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
}

}  // namespace

const std::shared_ptr<Font>& Font::standard() {
    static const std::shared_ptr<Font> font = std::make_shared<Font>(kStandardFontFile);
    return font;
}

Font::Font(const std::filesystem::path& file, int32_t faceIndex) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::error("Font: FreeType could not start; text stays empty");
        return;
    }
    // Stored before the face is opened, so that the destructor still frees the library when
    // opening fails.
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), faceIndex, &face) != 0) {
        Log::error("Font: cannot open " + file.string() + "; text stays empty");
        return;
    }
    face_ = face;
}

Font::~Font() {
    if (face_) {
        // The face goes first: FT_Done_FreeType destroys its library's faces too, which would
        // leave this handle dangling.
        FT_Done_Face(asFace(face_));
    }
    if (library_) {
        FT_Done_FreeType(asLibrary(library_));
    }
}

bool Font::selectSize(int32_t pixelSize) {
    if (!face_) {
        return false;
    }
    // The initial 0 never matches, since callers clamp to at least 1, so the first call does set a
    // size.
    if (pixelSize != selectedSize_) {
        if (FT_Set_Pixel_Sizes(asFace(face_), 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            return false;
        }
        selectedSize_ = pixelSize;
    }
    return true;
}

Font::LineMetrics Font::lineMetrics(int32_t pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (!selectSize(pixelSize)) {
        return {};
    }
    const FT_Size_Metrics& metrics = asFace(face_)->size->metrics;
    return {fromFixed(metrics.ascender), fromFixed(metrics.descender), fromFixed(metrics.height)};
}

const Font::Glyph* Font::glyph(char32_t codepoint, int32_t pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const uint64_t key = glyphKey(codepoint, pixelSize);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return &found->second;
    }
    if (!selectSize(pixelSize)) {
        return nullptr;
    }
    FT_Face face = asFace(face_);
    Glyph glyph;
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) {
        Log::warning("Font: no glyph for U+" + std::to_string(static_cast<uint32_t>(codepoint)));
        return &glyphs_.emplace(key, glyph).first->second;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& image = slot->bitmap;
    glyph.advance = fromFixed(slot->advance.x);
    glyph.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    // A space has an advance but no image. A glyph the atlas refuses keeps its advance with a size
    // of zero, so the text after it stays in place.
    if (image.width > 0 && image.rows > 0) {
        const auto position =
            atlas_.add(static_cast<int32_t>(image.width), static_cast<int32_t>(image.rows),
                       image.buffer, image.pitch);
        if (position) {
            glyph.size = {static_cast<float>(image.width), static_cast<float>(image.rows)};
            glyph.atlasPosition = *position;
        } else {
            Log::warning("Font: the glyph atlas is full; a glyph is left out");
        }
    }
    // Rehashing does not move the map's elements and none is erased, so the pointer stays good for
    // the font's life.
    return &glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
