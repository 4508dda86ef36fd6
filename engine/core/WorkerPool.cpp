/*
 * Splits a range of items into chunks that the calling thread and the workers take from one shared
 * atomic word until none is left. run() publishes a call and raises call_ to wake the workers,
 * takes chunks itself as thread 0, then waits until done_ reaches the item count. The call's
 * settings are shared by all threads, so one run must end before the next begins.
 */
#include "engine/core/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

#include "engine/core/AwaitChange.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// More threads than this from the environment are taken as a mistake.
constexpr long kMostFromEnvironment = 64;

// The claims word: the call (16 bits), its number of items and the first
// item not yet handed out (24 bits each).
uint64_t claimsOf(uint64_t call, uint64_t count, uint64_t next) {
    return call << 48 | count << 24 | next;
}
int countOf(uint64_t claims) {
    return static_cast<int>(claims >> 24 & 0xffffff);
}
int nextOf(uint64_t claims) {
    return static_cast<int>(claims & 0xffffff);
}

}  // namespace

WorkerPool::WorkerPool(int threads) {
    // The caller of run() is one of the threads: 4 makes three workers, numbered 1 to 3, and 1 or
    // less makes none.
    const int workers = std::max(threads, 1) - 1;
    workers_.reserve(static_cast<size_t>(workers));
    for (int thread = 1; thread <= workers; ++thread) {
        workers_.emplace_back([this, thread] { serve(thread); });
    }
}

WorkerPool::~WorkerPool() {
    stopping_.store(true, std::memory_order_relaxed);
    call_.fetch_add(1, std::memory_order_release);
    call_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void WorkerPool::run(int count, int chunk, void* context, Invoke invoke) {
    assert(count <= kMostItems);
    chunk_.store(chunk, std::memory_order_relaxed);
    context_ = context;
    invoke_ = invoke;
    done_.store(0, std::memory_order_relaxed);
    const uint64_t call = (claims_.load(std::memory_order_relaxed) >> 48) + 1;
    claims_.store(claimsOf(call & 0xffff, static_cast<uint64_t>(count), 0),
                  std::memory_order_release);
    call_.fetch_add(1, std::memory_order_release);
    call_.notify_all();
    takeChunks(0);
    for (int done = done_.load(std::memory_order_acquire); done != count;
         done = done_.load(std::memory_order_acquire)) {
        awaitChange(done_, done);
    }
}

void WorkerPool::serve(int thread) {
    // Read before looking for chunks: a call made meanwhile leaves call_ different from seen, so
    // the wait below returns at once instead of missing it.
    uint32_t seen = call_.load(std::memory_order_acquire);
    while (!stopping_.load(std::memory_order_relaxed)) {
        takeChunks(thread);
        seen = awaitChange(call_, seen);
    }
}

void WorkerPool::takeChunks(int thread) {
    uint64_t claims = claims_.load(std::memory_order_acquire);
    for (;;) {
        const int count = countOf(claims);
        const int first = nextOf(claims);
        if (first >= count) {
            return;
        }
        const int last = std::min(first + chunk_.load(std::memory_order_relaxed), count);
        // A worker late from an earlier call may pair that call's count with a newer chunk_; the
        // call number in the word then differs, so its exchange fails. With 10 items in chunks of
        // 4, the claims are 0 to 4, 4 to 8 and 8 to 10.
        if (!claims_.compare_exchange_weak(
                claims, (claims & ~uint64_t{0xffffff}) | static_cast<uint64_t>(last),
                std::memory_order_acq_rel, std::memory_order_acquire)) {
            continue;
        }
        invoke_(context_, thread, first, last);
        if (done_.fetch_add(last - first, std::memory_order_acq_rel) + (last - first) == count) {
            done_.notify_one();
        }
        claims = claims_.load(std::memory_order_acquire);
    }
}

int frameThreads(int most) {
    if (const char* value = std::getenv("SANDBOX_THREADS")) {
        char* end = nullptr;
        const long threads = std::strtol(value, &end, 10);
        // The whole text must be a number: "4x" stops at the x and is refused. An accepted value
        // is not limited by `most`.
        if (end != value && *end == '\0' && threads >= 1 && threads <= kMostFromEnvironment) {
            return static_cast<int>(threads);
        }
        Log::warning(std::string("SANDBOX_THREADS=") + value +
                     " is not a number of threads from 1 to " +
                     std::to_string(kMostFromEnvironment) + "; the cores decide");
    }
    cpu_set_t usable;
    CPU_ZERO(&usable);
    const int cores = sched_getaffinity(0, sizeof(usable), &usable) == 0
                          ? CPU_COUNT(&usable)
                          : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, std::max(most, 1));
}

}  // namespace engine
