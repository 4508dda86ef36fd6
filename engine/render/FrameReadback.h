#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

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
    // The pixels, Rgba8 with rows from the bottom as GL has them, readable
    // from any thread until unmap(); waits for the copy when it is not done.
    // None, with a log line, when the size was empty or the buffer cannot
    // be read.
    const uint8_t* map();
    // Gives the mapped pixels back; false when their memory was lost while
    // mapped (a mode switch), so what was read of them is not to be kept.
    bool unmap();
    glm::ivec2 size() const { return size_; }

private:
    glm::ivec2 size_;
    unsigned buffer_ = 0;
    // A GLsync, kept opaque so that this header needs no GL.
    void* fence_ = nullptr;
    bool mapped_ = false;
};

}  // namespace engine
