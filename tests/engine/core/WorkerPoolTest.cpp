/*
 * Checks that a worker pool shares items out in chunks and does each once, and that the number of
 * frame threads follows the usable cores or SANDBOX_THREADS. The pool's callbacks write what they
 * saw to shared records, which the tests read once forEach has returned. The thread count tests
 * change the process's environment through a scoped guard, so that one check's value does not leak
 * into the next.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"

namespace {

using engine::WorkerPool;

// Sets (nullptr: unsets) an environment variable for the life of a test,
// then puts it back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied before the change, since setenv or unsetenv may overwrite what getenv points to.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// The cores the calling thread may run on, which can be fewer than the machine has when its
// affinity is restricted.
int usableCores() {
    cpu_set_t usable;
    CPU_ZERO(&usable);
    EXPECT_EQ(sched_getaffinity(0, sizeof(usable), &usable), 0);
    return CPU_COUNT(&usable);
}

class WorkerPoolTest : public ::testing::TestWithParam<int> {};

// Calls of many sizes in a row, some no bigger than a chunk, some not a
// whole number of chunks: every item is done once, by a thread of the pool.
TEST_P(WorkerPoolTest, EveryItemOfEveryCallIsDoneOnceByAThreadOfThePool) {
    WorkerPool pool(GetParam());
    ASSERT_EQ(pool.threads(), GetParam());
    std::vector<std::atomic<int>> done(1000);
    std::atomic<bool> threadOutOfRange{false};
    for (const int count : {0, 1, 7, 8, 9, 100, 999, 1000, 3, 1000}) {
        for (auto& item : done) {
            item.store(0);
        }
        pool.forEach(count, 8, [&](int thread, int first, int last) {
            // Chunks may run at the same time, so a mismatch is noted in an atomic flag and
            // checked after the calls.
            if (thread < 0 || thread >= pool.threads() || last - first > 8) {
                threadOutOfRange = true;
            }
            for (int i = first; i < last; ++i) {
                done[static_cast<size_t>(i)].fetch_add(1);
            }
        });
        for (int i = 0; i < 1000; ++i) {
            // After a call of 7, items 0 to 6 must read 1 and items 7 to 999 still 0.
            ASSERT_EQ(done[static_cast<size_t>(i)].load(), i < count ? 1 : 0)
                << "item " << i << " of a call of " << count;
        }
    }
    EXPECT_FALSE(threadOutOfRange);
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkerPoolTest, ::testing::Values(1, 2, 4));

// Two chunks, each of which waits until the other has begun: the pool's
// threads run them side by side, or the first waits in vain.
TEST(WorkerPoolSharingTest, ChunksRunSideBySideOnDifferentThreads) {
    WorkerPool pool(2);
    std::atomic<int> begun{0};
    std::atomic<bool> sawTheOther{true};
    std::vector<int> threadOf(2, -1);
    pool.forEach(2, 1, [&](int thread, int first, int) {
        // Chunks of one item start at 0 and 1, so each writes an element of its own and needs no
        // lock.
        threadOf[static_cast<size_t>(first)] = thread;
        begun.fetch_add(1);
        // The limit turns a pool that runs its chunks one after another into a failed check
        // instead of an endless wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (begun.load() < 2) {
            if (std::chrono::steady_clock::now() > giveUp) {
                sawTheOther = false;
                return;
            }
            std::this_thread::yield();
        }
    });
    EXPECT_TRUE(sawTheOther);
    EXPECT_NE(threadOf[0], threadOf[1]);
}

TEST(FrameThreadsTest, FollowTheUsableCoresUpToTheMost) {
    ScopedEnvironment unset("SANDBOX_THREADS", nullptr);
    EXPECT_EQ(engine::frameThreads(64), std::min(usableCores(), 64));
    EXPECT_EQ(engine::frameThreads(1), 1);
}

TEST(FrameThreadsTest, TheEnvironmentSetsThemAndABadValueIsSaidAndLeftOut) {
    {
        ScopedEnvironment threads("SANDBOX_THREADS", "3");
        // The variable wins even over the most asked for: 3 threads where the argument allows 2.
        EXPECT_EQ(engine::frameThreads(2), 3);
    }
    for (const char* bad : {"0", "-2", "four", "2x", "", "65"}) {
        ScopedEnvironment threads("SANDBOX_THREADS", bad);
        engine::LogCapture log;
        // With a most of 1 the cores can only give 1, so the expected fallback is the same on
        // every machine.
        EXPECT_EQ(engine::frameThreads(1), 1) << "\"" << bad << "\"";
        ASSERT_EQ(log.lines().size(), 1u) << "\"" << bad << "\"";
        EXPECT_EQ(log.lines()[0].text, std::string("SANDBOX_THREADS=") + bad +
                                           " is not a number of threads from 1 to 64; the cores "
                                           "decide");
    }
}

}  // namespace
