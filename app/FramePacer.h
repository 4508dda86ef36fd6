#pragma once

#include <chrono>
#include <functional>

namespace app {

// Holds frames to a steady rate when nothing else does (a window without
// vsync, a headless run in real time): it sleeps until the next frame is
// due rather than spinning. A late frame is not caught up with a burst of
// quick ones; the count starts afresh from it.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    explicit FramePacer(double framesPerSecond);
    // With a clock of the caller's (tests give a fake one).
    FramePacer(double framesPerSecond, Now now, SleepUntil sleepUntil);

    Clock::duration period() const { return period_; }
    // Returns once the frame after the last one is due.
    void wait();

private:
    Clock::duration period_;
    Now now_;
    SleepUntil sleepUntil_;
    bool started_ = false;
    Clock::time_point due_;
};

}  // namespace app
