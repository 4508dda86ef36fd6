#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/image/Bitmap.h"

namespace engine {

// GL textures for bitmaps: each is uploaded on first use and again only when
// its version (or size or format) changed. An Alpha8 bitmap becomes a
// single-channel texture that reads as white with the coverage as alpha, so
// it draws in the vertex colour. A texture that no frame has drawn for
// kIdleFrames is deleted: its bitmap is most likely gone (the sprites of a
// scene that was left), and one that comes back is uploaded again.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    static constexpr uint64_t kIdleFrames = 300;

    void init();
    // Starts a frame's drawing; deletes the textures idle for too long.
    void beginFrame();
    // The texture for `bitmap`; a plain white one for none or a malformed
    // bitmap (the latter with a log line, once per version).
    GLuint texture(const Bitmap* bitmap);
    // Uploads so far, for tests of the version rule.
    uint64_t uploads() const { return uploads_; }
    // Textures held for bitmaps, the plain white one not counted.
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        GLuint texture = 0;
        uint64_t version = 0;
        int32_t width = 0;
        int32_t height = 0;
        Bitmap::Format format = Bitmap::Format::Rgba8;
        bool valid = false;
        uint64_t lastDrawnFrame = 0;
    };

    void upload(Entry& entry, const Bitmap& bitmap);

    GLuint white_ = 0;
    std::unordered_map<const Bitmap*, Entry> entries_;
    uint64_t uploads_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace engine
