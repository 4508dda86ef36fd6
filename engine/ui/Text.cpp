/*
 * Turns a UTF-8 string into textured quads inside the label's rectangle. The setters only store a
 * property and mark the mesh dirty; the work happens in populateMesh, which decodes the string
 * into codepoints_, has breakLines fill advances_ and lines_, then walks the lines from top to
 * bottom adding one quad per visible glyph. Glyphs are measured in screen pixels and converted to
 * canvas units by unitsPerPixel. A mesh also goes out of date when the canvas scale or the font
 * atlas generation differs from the one it was built with.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/image/Font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8 into `out`; a malformed sequence becomes U+FFFD. Returns
// false when there was one.
bool decodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    bool valid = true;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t codepoint = 0;
        if (lead < 0x80) {
            length = 1;
            codepoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codepoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codepoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codepoint = lead & 0x07;
        }
        // A stray continuation byte matches no lead pattern and leaves length at 0. A sequence cut
        // off by the end of the text fails here as well, before a byte past the end is read.
        bool good = length > 0 && i + length <= text.size();
        for (size_t k = 1; good && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            good = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) |
            // 0x29 = 0xE9.
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        if (!good) {
            out.push_back(kReplacement);
            valid = false;
            // Steps over the lead byte only, so a valid character right after the fault is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(codepoint);
        i += length;
    }
    return valid;
}

// Chinese, Japanese and Korean text breaks between any two characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

Text::Text() = default;

Text::~Text() = default;

void Text::setText(std::string_view text) {
    if (text != text_) {
        text_.assign(text);
        setVerticesDirty();
    }
}

void Text::setFontSize(int32_t size) {
    if (size < 1) {
        Log::warning("Text: a font size must be at least 1");
        return;
    }
    fontSize_ = size;
    setVerticesDirty();
}

void Text::setAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    setVerticesDirty();
}

void Text::setWrap(bool wrap) {
    wrap_ = wrap;
    setVerticesDirty();
}

void Text::setFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    setVerticesDirty();
}

const Bitmap* Text::bitmap() const {
    return font_ ? &font_->atlas().bitmap() : nullptr;
}

bool Text::meshOutdated(float canvasScale) const {
    return canvasScale != buildCanvasScale() ||
           (font_ && font_->atlas().generation() != builtAtlasGeneration_);
}

void Text::breakLines(int32_t pixelSize, float unitsPerPixel, float maxWidth) {
    advances_.clear();
    for (const char32_t c : codepoints_) {
        const Font::Glyph* glyph = font_->glyph(c, pixelSize);
        // A missing glyph gets a zero entry, because advances_ must stay index for index with
        // codepoints_.
        advances_.push_back(glyph ? glyph->advance * unitsPerPixel : 0.0f);
    }
    lines_.clear();
    const size_t count = codepoints_.size();
    const auto widthOf = [&](size_t begin, size_t end) {
        float width = 0.0f;
        for (size_t k = begin; k < end; ++k) {
            width += advances_[k];
        }
        return width;
    };
    size_t begin = 0;
    // Where the line could end and the next begin, if it has to break.
    size_t breakEnd = 0;
    size_t breakNext = 0;
    bool canBreak = false;
    float width = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const char32_t c = codepoints_[i];
        if (c == U'\n') {
            lines_.push_back({begin, i, width});
            begin = i + 1;
            width = 0.0f;
            canBreak = false;
            continue;
        }
        // Requiring i > begin leaves at least one character on a wrapped line, so a rectangle
        // narrower than a glyph cannot stall the loop. A space does not trigger a break; it may
        // hang past the edge.
        if (wrap_ && i > begin && width + advances_[i] > maxWidth && c != U' ') {
            if (canBreak) {
                // With advances of 10 and a maxWidth of 45, "ab cd" overflows at the d (40 + 10):
                // the line "ab" is stored with width 20, begin moves to the c, and width restarts
                // at 10 before the d is added.
                lines_.push_back({begin, breakEnd, widthOf(begin, breakEnd)});
                begin = breakNext;
            } else {
                lines_.push_back({begin, i, width});
                begin = i;
            }
            while (begin < i && codepoints_[begin] == U' ') {
                ++begin;
            }
            width = widthOf(begin, i);
            canBreak = false;
        }
        width += advances_[i];
        if (c == U' ') {
            breakEnd = i;
            breakNext = i + 1;
            canBreak = true;
        } else if (breaksAnywhere(c)) {
            breakEnd = i + 1;
            breakNext = i + 1;
            canBreak = true;
        }
    }
    if (begin < count) {
        lines_.push_back({begin, count, width});
    }
}

void Text::populateMesh(UiMesh& mesh) {
    if (!font_) {
        font_ = Font::standard();
    }
    // Recorded before the first glyph is requested, so if the generation changes during this
    // build, meshOutdated reports the mesh as stale. It also comes before the early returns, so an
    // empty label does not keep looking outdated.
    builtAtlasGeneration_ = font_->atlas().generation();
    if (text_.empty() || !font_->loaded()) {
        return;
    }
    if (!decodeUtf8(text_, codepoints_)) {
        Log::warning("Text: \"" + text_ + "\" is not valid UTF-8; bad bytes show as U+FFFD");
    }
    const float scale = buildCanvasScale() > 0.0f ? buildCanvasScale() : 1.0f;
    const float unitsPerPixel = 1.0f / scale;
    // A font size of 32 at canvas scale 1.5 asks for 48 pixel glyphs; times unitsPerPixel (1 /
    // 1.5) they measure 32 canvas units again. The lower bound matters when a tiny size rounds to
    // 0.
    const int32_t pixelSize =
        std::clamp(static_cast<int32_t>(std::lround(static_cast<float>(fontSize_) * scale)), 1,
                   Font::kMaxPixelSize);
    const UiRect area = buildRect();
    breakLines(pixelSize, unitsPerPixel, area.size.x);
    if (lines_.empty()) {
        return;
    }

    const Font::LineMetrics metrics = font_->lineMetrics(pixelSize);
    const float ascender = metrics.ascender * unitsPerPixel;
    const float lineHeight = metrics.lineHeight * unitsPerPixel;
    // From the top of the first line to the bottom of the last: three lines with lineHeight 40,
    // ascender 30 and descender -10 give 80 + 30 + 10 = 120.
    const float blockHeight = static_cast<float>(lines_.size() - 1) * lineHeight + ascender -
                              metrics.descender * unitsPerPixel;
    // Relies on TextAnchor listing three columns for each row, top row first: MiddleRight is 5, so
    // column 2 and row 1.
    const auto anchor = static_cast<int32_t>(alignment_);
    const int32_t column = anchor % 3;
    const int32_t row = anchor / 3;
    float top = area.max().y;
    if (row == 1) {
        top = area.center().y + blockHeight * 0.5f;
    } else if (row == 2) {
        top = area.min.y + blockHeight;
    }

    const Bitmap& atlas = font_->atlas().bitmap();
    const Vec2 atlasSize{atlas.width, atlas.height};
    float baseline = top - ascender;
    for (const Line& line : lines_) {
        float pen = area.min.x;
        if (column == 1) {
            pen = area.center().x - line.width * 0.5f;
        } else if (column == 2) {
            pen = area.max().x - line.width;
        }
        for (size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph* glyph = font_->glyph(codepoints_[i], pixelSize);
            if (glyph && glyph->size.x > 0.0f) {
                const Vec2 upperLeft{pen + glyph->bearing.x * unitsPerPixel,
                                     baseline + glyph->bearing.y * unitsPerPixel};
                const Vec2 size = glyph->size * unitsPerPixel;
                const Vec2 atlasCorner{glyph->atlasPosition.x, glyph->atlasPosition.y};
                // Positions grow upwards but atlas rows grow downwards, so the quad's lower-left
                // corner takes the larger atlas y.
                mesh.addQuad(
                    {upperLeft.x, upperLeft.y - size.y}, {upperLeft.x + size.x, upperLeft.y},
                    Vec2(atlasCorner.x, atlasCorner.y + glyph->size.y) / atlasSize,
                    Vec2(atlasCorner.x + glyph->size.x, atlasCorner.y) / atlasSize, color());
            }
            pen += advances_[i];
        }
        baseline -= lineHeight;
    }
}

}  // namespace engine
