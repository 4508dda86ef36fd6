#include "engine/render/FrameReadback.h"

#include <epoxy/gl.h>

#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

size_t byteCount(glm::ivec2 size) {
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4;
}

}  // namespace

FrameReadback::FrameReadback(glm::ivec2 size) : size_(glm::max(size, glm::ivec2(0))) {
    if (byteCount(size_) == 0) {
        return;
    }
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(byteCount(size_)), nullptr,
                 GL_STREAM_READ);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a pack buffer bound, the pointer is an offset into it, and the
    // call need not wait for the frame to be drawn. (The software rasteriser
    // draws it here all the same, in place of at the swap, and copies it.)
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Unbound at once: every other read of pixels writes to client memory.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

FrameReadback::~FrameReadback() {
    if (fence_) {
        glDeleteSync(static_cast<GLsync>(fence_));
    }
    if (buffer_) {
        glDeleteBuffers(1, &buffer_);
    }
}

bool FrameReadback::ready() {
    if (!fence_) {
        return true;
    }
    // The flush sends the copy on its way if the frame has not been yet.
    const GLenum state =
        glClientWaitSync(static_cast<GLsync>(fence_), GL_SYNC_FLUSH_COMMANDS_BIT, 0);
    return state != GL_TIMEOUT_EXPIRED;
}

const uint8_t* FrameReadback::map() {
    if (!buffer_) {
        return nullptr;
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    // Mapping waits for the copy when the fence has not signalled yet.
    const auto* mapped = static_cast<const uint8_t*>(glMapBufferRange(
        GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(byteCount(size_)), GL_MAP_READ_BIT));
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    mapped_ = mapped != nullptr;
    if (!mapped) {
        Log::error("cannot read back the frame: its pixel buffer cannot be read");
    }
    return mapped;
}

bool FrameReadback::unmap() {
    if (!mapped_) {
        return false;
    }
    mapped_ = false;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    const bool intact = glUnmapBuffer(GL_PIXEL_PACK_BUFFER) == GL_TRUE;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    if (!intact) {
        Log::error("cannot read back the frame: its pixel buffer was lost while it was read");
    }
    return intact;
}

}  // namespace engine
