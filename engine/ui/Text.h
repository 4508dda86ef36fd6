#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Font;

// Where a text block sits inside its rectangle.
enum class TextAnchor : int32_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text label: UTF-8 text laid out in its rectangle, in the colour, with
// the interface font. Lines break at line feeds and, when wrapping, at the
// last space or between two Chinese characters that still fit. Glyphs are
// rasterised at the size they have on screen.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // The height of a line's letters in canvas units.
    int32_t fontSize() const { return fontSize_; }
    void setFontSize(int32_t size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment);
    // Without wrapping a line runs on past the rectangle.
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap);
    // The standard font unless set; a font that is not loaded draws nothing.
    void setFont(std::shared_ptr<Font> font);

    const Bitmap* bitmap() const override;

protected:
    void populateMesh(UiMesh& mesh) override;
    bool meshOutdated(float canvasScale) const override;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.0f;
    };

    // Fills lines_ from codepoints_ with glyph widths in canvas units.
    void breakLines(int32_t pixelSize, float unitsPerPixel, float maxWidth);

    std::string text_;
    int32_t fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    std::shared_ptr<Font> font_;
    uint32_t builtAtlasGeneration_ = 0;
    std::u32string codepoints_;
    std::vector<float> advances_;
    std::vector<Line> lines_;
};

}  // namespace engine
