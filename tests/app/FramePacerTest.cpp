#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace {

using Clock = app::FramePacer::Clock;
using std::chrono::milliseconds;

// A clock that moves only when the pacer sleeps or the test lets a frame
// take its time; it keeps every time the pacer asked to sleep until.
class FakeTime {
public:
    app::FramePacer pacer(double framesPerSecond) {
        return app::FramePacer(
            framesPerSecond, [this] { return now; },
            [this](Clock::time_point until) {
                sleeps.push_back(until - start);
                now = std::max(now, until);
            });
    }
    // Elapsed time since the start, in whole milliseconds.
    long elapsedMs() const { return std::chrono::duration_cast<milliseconds>(now - start).count(); }

    const Clock::time_point start = Clock::time_point() + std::chrono::hours(1);
    Clock::time_point now = start;
    std::vector<Clock::duration> sleeps;
};

TEST(FramePacerTest, SleepsUntilEachFrameIsDue) {
    FakeTime time;
    app::FramePacer pacer = time.pacer(50.0);
    EXPECT_EQ(pacer.period(), milliseconds(20));
    for (int frame = 0; frame < 5; ++frame) {
        time.now += milliseconds(3);  // the frame's own work
        pacer.wait();
    }
    // Each frame ends 20 ms after the one before, the first 20 ms after it began.
    EXPECT_EQ(time.elapsedMs(), 3 + 5 * 20);
    ASSERT_EQ(time.sleeps.size(), 5u);
    for (size_t i = 1; i < time.sleeps.size(); ++i) {
        EXPECT_EQ(time.sleeps[i] - time.sleeps[i - 1], milliseconds(20)) << "frame " << i;
    }
}

// A frame that overran does not buy the next ones a burst with no sleep: the
// count starts afresh from it.
TEST(FramePacerTest, ALateFrameIsNotMadeUpWithABurst) {
    FakeTime time;
    app::FramePacer pacer = time.pacer(50.0);
    pacer.wait();
    time.now += milliseconds(200);
    pacer.wait();
    const size_t sleepsBefore = time.sleeps.size();
    const long lateAt = time.elapsedMs();
    for (int frame = 0; frame < 3; ++frame) {
        pacer.wait();
    }
    EXPECT_EQ(time.sleeps.size(), sleepsBefore + 3);
    EXPECT_EQ(time.elapsedMs(), lateAt + 3 * 20);
}

}  // namespace
