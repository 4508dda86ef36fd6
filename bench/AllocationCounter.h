// Counts heap allocations, for benchmarks that check a path allocates
// nothing: C++ new, and malloc, calloc and realloc, which Bullet, Detour,
// SQLite and the GL driver call directly. It replaces the global operator
// new and delete and, in builds without AddressSanitizer (which brings its
// own), the C allocation functions of the whole process, so include it in
// exactly one source file of an executable. The array and nothrow forms of
// new call the ones replaced here, so they are counted too.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<uint64_t> allocationCount{0};
// Plain zero-initialised thread-local storage: reading it allocates nothing,
// even in the first allocation of a thread.
inline thread_local uint64_t threadAllocationCount = 0;

// Allocations made so far by this process.
inline uint64_t allocations() {
    return allocationCount.load(std::memory_order_relaxed);
}

// Allocations made so far by the calling thread, without those of the
// background work of other threads (a navigation mesh built by a worker).
inline uint64_t threadAllocations() {
    return threadAllocationCount;
}

inline void countAllocation() {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocationCount;
}

}  // namespace bench

#if defined(__SANITIZE_ADDRESS__)
namespace bench {
// The sanitizer's malloc stays; only new is counted.
inline constexpr bool kNewCountsItself = true;
}  // namespace bench
#else
// glibc's own allocator under its second names, so that the replacements
// below can reach it without looking it up at run time.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
}

extern "C" void* malloc(std::size_t size) noexcept {
    bench::countAllocation();
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    bench::countAllocation();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* memory, std::size_t size) noexcept {
    bench::countAllocation();
    return __libc_realloc(memory, size);
}
namespace bench {
// New allocates with the malloc above, which counts.
inline constexpr bool kNewCountsItself = false;
}  // namespace bench
#endif

// All of them stay out of line: inlined, GCC sees the malloc and free inside
// and reports them as mismatched with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (bench::kNewCountsItself) {
        bench::countAllocation();
    }
    // malloc(0) may return null, which new must not.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    bench::countAllocation();
    // aligned_alloc wants a size that is a non-zero multiple of the alignment.
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
