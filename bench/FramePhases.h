// The time and the heap allocations of each phase of one engine frame, for
// finding what makes a slow frame slow. It takes part in the frame as the
// last system, so each of its hooks marks the end of a phase of every
// system before it (Engine::tick gives the order).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/scene/EngineSystem.h"

namespace bench {

class FramePhases : public engine::EngineSystem {
public:
    enum Phase : size_t {
        // Input, host messages and the systems' pointer routing.
        Input,
        // Start hooks, and the fixed steps with their physics.
        FixedSteps,
        // Update hooks, routines and delayed calls, navigation and animation.
        Update,
        // Late update hooks and the systems' render phase.
        Late,
        // Deferred destruction and a requested scene change.
        SceneChange,
        kPhaseCount
    };
    static constexpr std::array<const char*, kPhaseCount> kNames = {
        "input", "fixed steps", "update", "late", "scene change"};

    struct Frame {
        std::array<double, kPhaseCount> seconds{};
        std::array<uint64_t, kPhaseCount> allocations{};
    };

    // `allocations` counts the heap allocations of the process so far.
    explicit FramePhases(uint64_t (*allocations)()) : allocations_(allocations) {}

    // Around each engine tick.
    void frameBegins() {
        frame_ = {};
        mark_ = Clock::now();
        allocationMark_ = allocations_();
    }
    void frameEnds() { close(SceneChange); }

    // The last frame's phases.
    const Frame& frame() const { return frame_; }

    void beginFrame() override { close(Input); }
    // The last step's end closes the phase; each step moves it on.
    void physicsStep(float) override { close(FixedSteps); }
    void animate(float) override { close(Update); }
    void render() override { close(Late); }

private:
    using Clock = std::chrono::steady_clock;

    // Books the time and allocations since the last mark to `phase`. A
    // frame without a fixed step books its start hooks to the update.
    void close(Phase phase) {
        const auto now = Clock::now();
        const uint64_t count = allocations_();
        frame_.seconds[phase] += std::chrono::duration<double>(now - mark_).count();
        frame_.allocations[phase] += count - allocationMark_;
        mark_ = now;
        allocationMark_ = count;
    }

    uint64_t (*allocations_)();
    Frame frame_;
    Clock::time_point mark_;
    uint64_t allocationMark_ = 0;
};

}  // namespace bench
