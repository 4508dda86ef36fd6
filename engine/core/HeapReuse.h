#pragma once

namespace engine {

// Keeps the heap memory the process frees for its next allocations rather
// than handing it back to the system. A drawn frame's GL driver (a software
// rasteriser above all) allocates and frees several megabytes a frame; given
// back each time, every frame takes it anew a page fault at a time, which
// cost the main thread about a tenth of the frame's processor time at 1,000
// units. The heap then stays at its largest, which a game's does anyway.
// Only glibc's allocator is told; elsewhere it does nothing.
void keepFreedHeapForReuse();

}  // namespace engine
