#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace engine {

// A few threads, started once, that share a range of items with the thread
// that asks: each call hands the items out in chunks to whichever thread is
// free and returns when every item is done. A call allocates nothing; the
// threads wait between calls and are joined when the pool goes. One thread
// asks at a time.
class WorkerPool {
public:
    // `threads` counts the asking thread: 1 does everything in place.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    // The most items a call may have.
    static constexpr int kMostItems = (1 << 24) - 1;

    // Calls work(thread, first, last) for runs [first, last) of at most
    // `chunk` of the items [0, count), count up to kMostItems. `thread` (0
    // for the asking thread, below threads()) lets the work use scratch of
    // that thread's own.
    template <class Work>
    void forEach(int count, int chunk, Work&& work) {
        chunk = std::max(chunk, 1);
        if (workers_.empty() || count <= chunk) {
            for (int first = 0; first < count; first += chunk) {
                work(0, first, std::min(first + chunk, count));
            }
            return;
        }
        run(count, chunk, &work, [](void* context, int thread, int first, int last) {
            (*static_cast<Work*>(context))(thread, first, last);
        });
    }

private:
    using Invoke = void (*)(void* context, int thread, int first, int last);

    void run(int count, int chunk, void* context, Invoke invoke);
    void serve(int thread);
    // Takes chunks of the current call until none is left.
    void takeChunks(int thread);

    std::vector<std::thread> workers_;
    // The current call and the items handed out of it, packed so that one
    // exchange claims a chunk of that call and no other: a worker that
    // wakes late never takes part in a call that has moved on.
    std::atomic<uint64_t> claims_{0};
    // Items of the current call done; the asking thread waits for all of
    // them, not for workers that have not woken yet.
    std::atomic<int> done_{0};
    // Bumped for each call, to wake the workers that sleep.
    std::atomic<uint32_t> call_{0};
    std::atomic<bool> stopping_{false};
    // The current call's chunk size, and its work: a worker reads the work
    // only once it has claimed a chunk, so that the call cannot end (and the
    // next one change it) before it has read it.
    std::atomic<int> chunk_{1};
    void* context_ = nullptr;
    Invoke invoke_ = nullptr;
};

// How many threads should share the work of a frame: the cores this process
// may run on, at most `most`. The environment variable SANDBOX_THREADS (a
// whole number from 1) sets it instead, for benchmarks and tests.
int frameThreads(int most);

}  // namespace engine
