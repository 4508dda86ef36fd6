/*
 * Passes samples from one writing thread to one reading thread through a power-of-two buffer.
 * While they run, write() stores only written_ and read() only read_, and the difference is the
 * fill level. Neither waits: each moves what it can and returns the count.
 */
#include "engine/audio/detail/SampleRing.h"

#include <algorithm>
#include <bit>

namespace engine {

// A request for 1000 gives 1024 and a mask of 1023, so the mask can stand in for a modulo. buffer_
// must stay declared before mask_, which is computed from its size.
SampleRing::SampleRing(size_t capacity)
    : buffer_(std::bit_ceil(std::max<size_t>(capacity, 2))), mask_(buffer_.size() - 1) {}

size_t SampleRing::size() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

size_t SampleRing::write(std::span<const float> samples) {
    const size_t written = written_.load(std::memory_order_relaxed);
    const size_t free = capacity() - (written - read_.load(std::memory_order_acquire));
    const size_t count = std::min(free, samples.size());
    const size_t start = written & mask_;
    // With capacity 8, written at 14 and room for 5 samples, start is 6: 2 go to the end and 3 to
    // the front.
    const size_t first = std::min(count, capacity() - start);
    std::copy_n(samples.begin(), first, buffer_.begin() + static_cast<ptrdiff_t>(start));
    std::copy_n(samples.begin() + static_cast<ptrdiff_t>(first), count - first, buffer_.begin());
    // Release pairs with the acquire in read(), so the reader sees the samples before the count
    // that announces them.
    written_.store(written + count, std::memory_order_release);
    return count;
}

size_t SampleRing::read(std::span<float> out) {
    const size_t read = read_.load(std::memory_order_relaxed);
    const size_t available = written_.load(std::memory_order_acquire) - read;
    const size_t count = std::min(available, out.size());
    const size_t start = read & mask_;
    const size_t first = std::min(count, capacity() - start);
    std::copy_n(buffer_.begin() + static_cast<ptrdiff_t>(start), first, out.begin());
    std::copy_n(buffer_.begin(), count - first, out.begin() + static_cast<ptrdiff_t>(first));
    // Stored after the copy, because it lets the writer reuse these slots.
    read_.store(read + count, std::memory_order_release);
    return count;
}

void SampleRing::clear() {
    written_.store(0, std::memory_order_relaxed);
    read_.store(0, std::memory_order_relaxed);
}

}  // namespace engine
