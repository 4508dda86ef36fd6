#pragma once

#include <cstdint>

namespace engine {

// The frame clock. Game time follows the time scale; real time does not.
// Both advance only by the frame times the engine is given, so a test that
// feeds fixed frame times is deterministic.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 5;
    // A longer frame (a stall, a breakpoint) counts as this long in game time.
    static constexpr float kMaxFrameTime = kFixedStep * kMaxFixedStepsPerFrame;

    void beginFrame(float unscaledSeconds);
    // Physics steps due this frame; the remainder is carried to the next.
    int takeFixedSteps();
    void beginFixedStep();
    void endFixedStep();

    // Seconds of game time of this frame (the fixed step inside a physics step).
    float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    float timeScale() const { return timeScale_; }
    // Negative scales are refused (kept at zero).
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Game time at the start of this frame (of this step inside a physics step).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    // Game time of this frame, also inside a physics step: what waits and
    // delayed calls are counted in.
    double frameTime() const { return time_; }
    double realTime() const { return realTime_; }
    uint64_t frameCount() const { return frameCount_; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double realTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
