#pragma once

#include <cassert>
#include <utility>
#include <vector>

namespace engine {

// A first-in-first-out queue on one growing buffer: once it has held its
// largest number of items, pushing and popping never allocate.
template <class T>
class RingQueue {
public:
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }

    void push(T value) {
        if (size_ == buffer_.size()) {
            grow();
        }
        buffer_[(head_ + size_) % buffer_.size()] = std::move(value);
        ++size_;
    }

    T pop() {
        assert(size_ > 0);
        T value = std::move(buffer_[head_]);
        head_ = (head_ + 1) % buffer_.size();
        --size_;
        return value;
    }

private:
    void grow() {
        std::vector<T> larger(buffer_.empty() ? 8 : buffer_.size() * 2);
        for (size_t i = 0; i < size_; ++i) {
            larger[i] = std::move(buffer_[(head_ + i) % buffer_.size()]);
        }
        buffer_ = std::move(larger);
        head_ = 0;
    }

    std::vector<T> buffer_;
    size_t head_ = 0;
    size_t size_ = 0;
};

}  // namespace engine
