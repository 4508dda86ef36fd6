#include "engine/core/HeapReuse.h"

// Any C library header says whether it is glibc.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void keepFreedHeapForReuse() {
#ifdef __GLIBC__
    // Large blocks from the heap too (mapped blocks go back to the system
    // whenever they are freed), up to glibc's own largest threshold, and the
    // top of the heap never trimmed below a size no frame reaches.
    constexpr int kMappedFrom = 32 * 1024 * 1024;
    constexpr int kTrimAbove = 1024 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
#endif
}

}  // namespace engine
