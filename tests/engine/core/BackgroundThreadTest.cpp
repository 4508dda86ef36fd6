#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/BackgroundThread.h"

namespace {

using engine::BackgroundThread;

// A run that waits for the thread that started it: it runs beside it, and
// wait returns only once it is done.
TEST(BackgroundThreadTest, RunsBesideTheThreadThatStartsItUntilThatOneWaits) {
    struct Run {
        std::atomic<bool> released{false};
        std::atomic<bool> done{false};
        std::thread::id ranOn;
    } run;
    BackgroundThread thread;
    thread.start(
        [](void* context) {
            auto& self = *static_cast<Run*>(context);
            self.ranOn = std::this_thread::get_id();
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!self.released.load() && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::yield();
            }
            self.done = self.released.load();
        },
        &run);
    EXPECT_FALSE(run.done.load());
    run.released = true;
    thread.wait();
    EXPECT_TRUE(run.done.load());
    EXPECT_NE(run.ranOn, std::this_thread::get_id());
    // Waiting again, with nothing running, returns at once.
    thread.wait();
}

// Runs started one after another, without waiting in between: each waits
// for the one before and sees what it left.
TEST(BackgroundThreadTest, RunsStartedInARowRunInTurn) {
    std::vector<int> seen;
    BackgroundThread thread;
    for (int run = 0; run < 200; ++run) {
        thread.start(
            [](void* context) {
                auto& runs = *static_cast<std::vector<int>*>(context);
                runs.push_back(static_cast<int>(runs.size()));
            },
            &seen);
    }
    thread.wait();
    ASSERT_EQ(seen.size(), 200u);
    for (int run = 0; run < 200; ++run) {
        EXPECT_EQ(seen[static_cast<size_t>(run)], run);
    }
}

}  // namespace
