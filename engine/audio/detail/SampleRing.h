#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// A queue of samples between one producer thread and one consumer thread
// with no locks: the main thread mixes into it, the audio device's thread
// drains it. Its storage is allocated once, at construction.
class SampleRing {
public:
    // `capacity` is rounded up to a power of two.
    explicit SampleRing(size_t capacity);

    size_t capacity() const { return buffer_.size(); }
    // Samples written and not yet read.
    size_t size() const;

    // Producer side: appends as many of `samples` as fit; returns how many.
    size_t write(std::span<const float> samples);
    // Consumer side: takes up to out.size() samples; returns how many.
    size_t read(std::span<float> out);
    // Empties the queue; only while neither side is running.
    void clear();

private:
    std::vector<float> buffer_;
    size_t mask_;
    // Counts of samples ever written and read; they only grow.
    std::atomic<size_t> written_{0};
    std::atomic<size_t> read_{0};
};

}  // namespace engine
