#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace engine {

// One thread, started once, that runs one piece of work at a time beside
// the thread that hands it over, until that thread waits for it. A run
// allocates nothing; the thread is joined when this goes. One thread hands
// work over.
class BackgroundThread {
public:
    using Work = void (*)(void* context);

    BackgroundThread();
    ~BackgroundThread();
    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;

    // Runs work(context) on the thread, once the run before is done.
    void start(Work work, void* context);
    // Returns once the run started last is done; at once when it is.
    void wait();

private:
    void serve();

    // Runs started and runs done; the thread waits for the first to change.
    std::atomic<uint32_t> started_{0};
    std::atomic<uint32_t> done_{0};
    std::atomic<bool> stopping_{false};
    Work work_ = nullptr;
    void* context_ = nullptr;
    // Last, so that it starts once the rest is ready.
    std::thread thread_;
};

}  // namespace engine
