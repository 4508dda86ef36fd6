/*
 * Saves screenshots while frames go on: request() starts a readback, poll() hands the finished
 * ones to a writer thread, and poll() or finish() reports the results. GL calls stay on the thread
 * that uses the queue; the writer only reads mapped memory and writes files. When the writer has
 * copied a job's pixels it sets `copied`; the GL thread then unmaps the buffer and sets `checked`,
 * and the writer settles the result. The writer therefore needs poll() or finish() to keep being
 * called. mutex_ guards what the two threads share, while reading_ belongs to the GL thread.
 */
#include "engine/render/ScreenshotQueue.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

namespace engine {

// At least one place, since makeRoom() subtracts one from the capacity and zero would wrap round.
// The thread may run at once, so the members it uses must be declared before worker_.
ScreenshotQueue::ScreenshotQueue(size_t capacity, Writer writer)
    : capacity_(std::max<size_t>(capacity, 1)),
      writer_(writer ? std::move(writer) : Writer(&Screenshot::writePng)),
      worker_([this] { writeLoop(); }) {}

ScreenshotQueue::~ScreenshotQueue() {
    // Comes before the stop, because the writer waits for unmaps that only this thread makes. The
    // queue must thus be destroyed where its GL context is current.
    finish();
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the writer could miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void ScreenshotQueue::request(glm::ivec2 size, Request request) {
    // May block until the writer has finished a picture.
    makeRoom();
    reading_.push_back({std::make_unique<FrameReadback>(size), std::move(request)});
}

void ScreenshotQueue::poll() {
    unmapCopied();
    // Only the oldest is asked, so pictures are written in the order requested and a slow one
    // holds back those behind it.
    while (!reading_.empty() && reading_.front().readback->ready()) {
        handOverOldest();
    }
    report();
}

void ScreenshotQueue::finish() {
    while (!reading_.empty()) {
        handOverOldest();
    }
    waitForWriter(0);
    report();
}

void ScreenshotQueue::handOverOldest() {
    auto job = std::make_shared<Job>();
    job->readback = std::move(reading_.front().readback);
    job->request = std::move(reading_.front().request);
    reading_.pop_front();
    // Kept in the job, because the readback may be gone before the writer needs the size.
    job->size = job->readback->size();
    job->pixels = job->readback->map();
    if (!job->pixels) {
        // Nothing to copy: the buffer goes back now, on the thread that owns it.
        job->readback.reset();
    }
    {
        std::lock_guard lock(mutex_);
        if (job->pixels) {
            mapped_.push_back(job);
        }
        toWrite_.push_back(std::move(job));
        ++unwritten_;
    }
    wake_.notify_all();
}

void ScreenshotQueue::unmapCopied() {
    std::vector<std::shared_ptr<Job>> copied;
    {
        std::lock_guard lock(mutex_);
        // Moves the copied jobs to the end and keeps the order: with A and C copied and B not, the
        // list becomes B, A, C, and A and C are taken.
        const auto done = std::stable_partition(mapped_.begin(), mapped_.end(),
                                                [](const auto& job) { return !job->copied; });
        copied.assign(done, mapped_.end());
        mapped_.erase(done, mapped_.end());
    }
    if (copied.empty()) {
        return;
    }
    for (const std::shared_ptr<Job>& job : copied) {
        // Unmapped outside the lock, so the writer is not held up by GL. The result says whether
        // the buffer's contents survived.
        const bool intact = job->readback->unmap();
        job->readback.reset();
        std::lock_guard lock(mutex_);
        job->intact = intact;
        job->checked = true;
    }
    wake_.notify_all();
}

void ScreenshotQueue::waitForWriter(size_t unwritten) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Also wakes for a copied job: the writer is waiting for its unmap, so waiting for the
        // count alone would hang both threads.
        progress_.wait(lock, [this, unwritten] {
            return unwritten_ <= unwritten ||
                   std::any_of(mapped_.begin(), mapped_.end(),
                               [](const auto& job) { return job->copied; });
        });
        if (unwritten_ <= unwritten) {
            return;
        }
        // unmapCopied() takes the lock itself.
        lock.unlock();
        unmapCopied();
        lock.lock();
    }
}

void ScreenshotQueue::makeRoom() {
    {
        std::lock_guard lock(mutex_);
        // Pictures being read and pictures being written both take places: with a capacity of 3,
        // one reading and two unwritten are full, and the wait below lasts until at most two are
        // unwritten.
        if (reading_.size() + unwritten_ < capacity_) {
            return;
        }
    }
    // Full: the frames read back go to the writer, so that it can free a
    // place while the request waits.
    while (!reading_.empty()) {
        handOverOldest();
    }
    waitForWriter(capacity_ - 1);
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

Bitmap ScreenshotQueue::copyOut(Job& job) {
    Bitmap picture;
    picture.width = job.size.x;
    picture.height = job.size.y;
    const size_t row = static_cast<size_t>(job.size.x) * 4;
    picture.pixels.resize(row * static_cast<size_t>(job.size.y));
    // GL's rows run from the bottom, a picture's from the top.
    for (int32_t y = 0; y < job.size.y; ++y) {
        std::copy_n(
            job.pixels + row * static_cast<size_t>(job.size.y - 1 - y), row,
            picture.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    }
    // Set after the last read of the pixels, since the GL thread may unmap them from here on.
    // Later code may test the pointer for null but not read through it.
    std::lock_guard lock(mutex_);
    job.copied = true;
    progress_.notify_all();
    return picture;
}

void ScreenshotQueue::writeLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !toWrite_.empty(); });
        // Reached only when stopping, and only once the queue is empty, so jobs already handed
        // over are still written.
        if (toWrite_.empty()) {
            return;
        }
        const std::shared_ptr<Job> job = std::move(toWrite_.front());
        toWrite_.pop_front();
        // Encoding and disk work run without the lock, so the GL thread can go on queueing and
        // polling.
        lock.unlock();
        Bitmap picture = job->pixels ? copyOut(*job) : Bitmap{};
        bool written = writer_(picture, job->request.path);
        // The pixels go before the lock is taken again.
        picture = Bitmap{};
        lock.lock();
        // The GL thread's unmap, by the next poll at the latest, tells
        // whether the pixels held while they were copied.
        wake_.wait(lock, [&job] { return !job->pixels || job->checked; });
        // The file was written before the unmap gave its verdict, so a picture from lost pixels is
        // taken away again and reported as failed.
        if (written && job->pixels && !job->intact) {
            std::error_code ignored;
            std::filesystem::remove(job->request.path, ignored);
            written = false;
        }
        if (written) {
            Log::info("screenshot saved: " + job->request.path.string());
        }
        // The result is stored under the same lock that lowers the count, so when finish() sees
        // zero it has every result to report.
        written_.push_back({std::move(job->request), written});
        --unwritten_;
        progress_.notify_all();
    }
}

}  // namespace engine
