// Counts heap allocations, for benchmarks that check a path allocates
// nothing. It replaces the global operator new and delete, so include it in
// exactly one source file of an executable. The array and nothrow forms of
// the standard library call the ones replaced here, so they are counted too.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<uint64_t> allocationCount{0};

// Allocations made so far by this process.
inline uint64_t allocations() {
    return allocationCount.load(std::memory_order_relaxed);
}

}  // namespace bench

// All of them stay out of line: inlined, GCC sees the malloc and free inside
// and reports them as mismatched with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which new must not.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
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
