#pragma once

#include <glm/vec2.hpp>

#include "engine/image/Bitmap.h"

namespace engine {

// The colour buffer of the bound framebuffer, copied into a pixel buffer
// without waiting for the drawing to finish; a fence tells when the copy is
// done. Every call must come from the thread that owns the GL context.
class FrameReadback {
public:
    // Starts copying `size` pixels from the lower-left corner.
    explicit FrameReadback(glm::ivec2 size);
    ~FrameReadback();
    FrameReadback(const FrameReadback&) = delete;
    FrameReadback& operator=(const FrameReadback&) = delete;

    // True once the copy is done; never waits.
    bool ready();
    // The pixels as an Rgba8 bitmap with rows from the bottom, as GL has
    // them; waits for the copy when it is not done. Empty when the size was,
    // or when the buffer could not be read.
    Bitmap take();

private:
    glm::ivec2 size_;
    unsigned buffer_ = 0;
    // A GLsync, kept opaque so that this header needs no GL.
    void* fence_ = nullptr;
};

}  // namespace engine
