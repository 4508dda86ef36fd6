/*
 * Runs one piece of work at a time on a second thread, paced by two counters: start() raises
 * started_, serve() runs the work and copies that count into done_, and the thread is idle while
 * the two are equal.
 */
#include "engine/core/BackgroundThread.h"

#include "engine/core/AwaitChange.h"

namespace engine {

BackgroundThread::BackgroundThread() : thread_([this] { serve(); }) {}

BackgroundThread::~BackgroundThread() {
    wait();
    // Set before the count rises, so the woken thread sees it and returns without calling work_
    // again.
    stopping_.store(true, std::memory_order_relaxed);
    started_.fetch_add(1, std::memory_order_release);
    started_.notify_one();
    thread_.join();
}

void BackgroundThread::start(Work work, void* context) {
    wait();
    // Plain fields will do: after wait() the thread no longer reads them, and the release below
    // publishes them.
    work_ = work;
    context_ = context;
    started_.fetch_add(1, std::memory_order_release);
    started_.notify_one();
}

void BackgroundThread::wait() {
    const uint32_t started = started_.load(std::memory_order_relaxed);
    for (uint32_t done = done_.load(std::memory_order_acquire); done != started;
         done = done_.load(std::memory_order_acquire)) {
        awaitChange(done_, done);
    }
}

void BackgroundThread::serve() {
    uint32_t seen = 0;
    for (;;) {
        seen = awaitChange(started_, seen);
        if (stopping_.load(std::memory_order_relaxed)) {
            return;
        }
        work_(context_);
        done_.store(seen, std::memory_order_release);
        done_.notify_one();
    }
}

}  // namespace engine
