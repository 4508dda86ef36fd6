/*
 * Maps bitmap addresses to GL textures and keeps them in step with the bitmaps' contents. A lookup
 * stamps the entry with the current frame and uploads when the recorded state differs; the
 * periodic sweep in beginFrame uses that stamp to drop idle entries. A GL context must be current
 * throughout, and init must come before the first lookup, because the white fallback is made
 * there.
 */
#include "engine/render/detail/TextureCache.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Where the bound texture's red, green, blue and alpha come from, one by one:
// OpenGL ES has no call that sets all four.
void swizzle(GLint red, GLint green, GLint blue, GLint alpha) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, red);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, green);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, blue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha);
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [bitmap, entry] : entries_) {
        // An entry whose bitmap was malformed from the start holds name 0, which glDeleteTextures
        // ignores.
        glDeleteTextures(1, &entry.texture);
    }
    glDeleteTextures(1, &white_);
}

void TextureCache::init() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void TextureCache::beginFrame() {
    ++frame_;
    // Once a second is often enough to look.
    if (frame_ % 60 != 0) {
        return;
    }
    std::erase_if(entries_, [this](auto& item) {
        const Entry& entry = item.second;
        // With a limit of 300 and a sweep every 60 frames, a texture last drawn in frame 100
        // survives frame 360 (260 idle) and goes in frame 420 (320 idle).
        if (frame_ - entry.lastDrawnFrame <= kIdleFrames) {
            return false;
        }
        glDeleteTextures(1, &entry.texture);
        return true;
    });
}

// Returns a name without binding it for the caller, though an upload on the way changes the
// GL_TEXTURE_2D binding.
GLuint TextureCache::texture(const Bitmap* bitmap) {
    if (!bitmap) {
        return white_;
    }
    // A bitmap not seen before gets a fresh entry here, and its texture name of 0 forces the first
    // upload.
    Entry& entry = entries_[bitmap];
    entry.lastDrawnFrame = frame_;
    if (entry.texture == 0 || entry.version != bitmap->version || entry.width != bitmap->width ||
        entry.height != bitmap->height || entry.format != bitmap->format) {
        upload(entry, *bitmap);
    }
    return entry.valid ? entry.texture : white_;
}

void TextureCache::upload(Entry& entry, const Bitmap& bitmap) {
    entry.version = bitmap.version;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
    entry.format = bitmap.format;
    // Widened before multiplying, so large sizes do not overflow int: 3x2 at 4 bytes per pixel
    // gives 24. The match matters because glTexImage2D reads by size alone and would run past a
    // short pixel vector.
    const size_t expected =
        static_cast<size_t>(bitmap.width) * bitmap.height * bitmap.bytesPerPixel();
    entry.valid = bitmap.width > 0 && bitmap.height > 0 && bitmap.pixels.size() == expected;
    if (!entry.valid) {
        Log::error("a bitmap of " + std::to_string(bitmap.width) + "x" +
                   std::to_string(bitmap.height) + " has " + std::to_string(bitmap.pixels.size()) +
                   " bytes of pixels, not " + std::to_string(expected) + "; drawn as white");
        return;
    }
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // Rows are tightly packed. Under the default alignment of 4, a 3-pixel Alpha8 row would be
    // read as 4 bytes, skewing the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up in the bitmap's order, top first, so texture coordinate
    // (0, 0) is the bitmap's upper left as the draw list expects.
    if (bitmap.format == Bitmap::Format::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
        swizzle(GL_ONE, GL_ONE, GL_ONE, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
        // Set explicitly because the same texture name may have held an Alpha8 bitmap before, and
        // the swizzle stays with the texture.
        swizzle(GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ++uploads_;
}

}  // namespace engine
