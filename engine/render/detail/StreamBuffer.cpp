/*
 * Refills the start of a bound buffer; a 100-byte request against a capacity of 60 reallocates to
 * 200, discarding the old contents.
 */
#include "engine/render/detail/StreamBuffer.h"

namespace engine {

void streamToBuffer(GLenum target, size_t& capacity, const void* data, size_t bytes) {
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
