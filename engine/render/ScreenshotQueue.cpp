#include "engine/render/ScreenshotQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

namespace engine {

ScreenshotQueue::ScreenshotQueue(size_t capacity, Writer writer)
    : capacity_(std::max<size_t>(capacity, 1)),
      writer_(writer ? std::move(writer) : Writer(&Screenshot::writePng)),
      worker_([this] { writeLoop(); }) {}

ScreenshotQueue::~ScreenshotQueue() {
    finish();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void ScreenshotQueue::request(glm::ivec2 size, Request request) {
    makeRoom();
    reading_.push_back({std::make_unique<FrameReadback>(size), std::move(request)});
}

void ScreenshotQueue::poll() {
    while (!reading_.empty() && reading_.front().readback->ready()) {
        handOverOldest();
    }
    report();
}

void ScreenshotQueue::finish() {
    while (!reading_.empty()) {
        handOverOldest();
    }
    {
        std::unique_lock lock(mutex_);
        progress_.wait(lock, [this] { return unwritten_ == 0; });
    }
    report();
}

void ScreenshotQueue::handOverOldest() {
    Reading oldest = std::move(reading_.front());
    reading_.pop_front();
    Bitmap picture = oldest.readback->take();
    // The pixel buffer goes back now, on the thread that owns it.
    oldest.readback.reset();
    {
        std::lock_guard lock(mutex_);
        toWrite_.emplace_back(std::move(picture), std::move(oldest.request));
        ++unwritten_;
    }
    wake_.notify_one();
}

void ScreenshotQueue::makeRoom() {
    {
        std::lock_guard lock(mutex_);
        if (reading_.size() + unwritten_ < capacity_) {
            return;
        }
    }
    // Full: the frames read back go to the writer, so that it can free a
    // place while the request waits.
    while (!reading_.empty()) {
        handOverOldest();
    }
    std::unique_lock lock(mutex_);
    progress_.wait(lock, [this] { return unwritten_ < capacity_; });
}

void ScreenshotQueue::report() {
    std::vector<Written> written;
    {
        std::lock_guard lock(mutex_);
        written.swap(written_);
    }
    // Outside the lock: a report may ask for the next picture.
    for (Written& each : written) {
        if (each.request.done) {
            each.request.done(each.written);
        }
    }
}

void ScreenshotQueue::writeLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !toWrite_.empty(); });
        if (toWrite_.empty()) {
            return;
        }
        auto [picture, request] = std::move(toWrite_.front());
        toWrite_.pop_front();
        lock.unlock();
        Screenshot::flipRows(picture);
        const bool written = writer_(picture, request.path);
        if (written) {
            Log::info("screenshot saved: " + request.path.string());
        }
        // The pixels go before the lock is taken again.
        picture = Bitmap{};
        lock.lock();
        written_.push_back({std::move(request), written});
        --unwritten_;
        progress_.notify_all();
    }
}

}  // namespace engine
