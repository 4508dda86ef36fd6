/*
 * Turns the frame times it is fed into game time, real time and due physics steps, which
 * beginFrame() accumulates and takeFixedSteps() then draws off.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clock::beginFrame(float unscaledSeconds) {
    unscaledDeltaTime_ = std::max(0.0f, unscaledSeconds);
    // The cap comes before the scale: a 0.5 s frame at scale 2 advances 0.2 s.
    deltaTime_ = std::min(unscaledDeltaTime_, kMaxFrameTime) * timeScale_;
    time_ += deltaTime_;
    realTime_ += unscaledDeltaTime_;
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
}

int Clock::takeFixedSteps() {
    // A tiny allowance keeps sums of 0.02 from losing a step to rounding.
    constexpr double kRounding = 1e-7;
    int steps = static_cast<int>(std::floor((fixedAccumulator_ + kRounding) / kFixedStep));
    steps = std::clamp(steps, 0, kMaxFixedStepsPerFrame);
    // With 0.05 s accumulated, two steps leave 0.01 s. Steps beyond the limit stay accumulated
    // too.
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - steps * static_cast<double>(kFixedStep));
    return steps;
}

void Clock::beginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += kFixedStep;
}

void Clock::endFixedStep() { inFixedStep_ = false; }

}  // namespace engine
