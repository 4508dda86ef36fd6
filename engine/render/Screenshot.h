#pragma once

#include <filesystem>
#include <glm/vec2.hpp>

#include "engine/image/Bitmap.h"

namespace engine {

// Reading back what was drawn, and keeping it as a PNG file.
class Screenshot {
public:
    // The colour buffer of the bound framebuffer (`size` pixels from its
    // lower-left corner) as an Rgba8 bitmap with rows from the top.
    static Bitmap readFramebuffer(glm::ivec2 size);
    // Turns the rows of a bitmap upside down: GL counts them from the
    // bottom, bitmaps and PNG files from the top.
    static void flipRows(Bitmap& bitmap);
    // Writes the bitmap as a PNG, making the folder when needed. False, with
    // a log line, when it cannot.
    static bool writePng(const Bitmap& bitmap, const std::filesystem::path& path);
};

}  // namespace engine
