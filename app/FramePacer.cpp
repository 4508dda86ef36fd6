/*
 * Keeps a due time that moves on by one period a call, rather than sleeping a period from now, so
 * time spent on a frame shortens its wait.
 */
#include "app/FramePacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer(double framesPerSecond)
    : FramePacer(framesPerSecond, &Clock::now,
                 [](Clock::time_point when) { std::this_thread::sleep_until(when); }) {}

FramePacer::FramePacer(double framesPerSecond, Now now, SleepUntil sleepUntil)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / framesPerSecond))),
      now_(std::move(now)),
      sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::wait() {
    const Clock::time_point now = now_();
    if (!started_) {
        started_ = true;
        due_ = now;
    }
    due_ += period_;
    // With a period of 10, due at 110 but called at 125, the next frame is due at 135.
    if (due_ <= now) {
        due_ = now;
        return;
    }
    sleepUntil_(due_);
}

}  // namespace app
