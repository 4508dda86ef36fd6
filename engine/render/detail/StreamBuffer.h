#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

// Writes `bytes` of `data` to the start of the buffer bound to `target`,
// first growing it when `capacity` (the buffer's size, kept by the caller)
// is short: to twice what is asked, so that a slowly growing frame does not
// reallocate it every time.
void streamToBuffer(GLenum target, size_t& capacity, const void* data, size_t bytes);

}  // namespace engine
