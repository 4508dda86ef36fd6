#pragma once

#include <cstdint>

#include "engine/time/Clock.h"

namespace engine {

// Short reads of the running game's clock for code with no component at
// hand (a free function, a test). A component reads its own world's clock,
// service<Clock>(), never this. The first engine of the process installs its
// clock here while it runs, so this header needs only the clock's.
struct Time {
    static float deltaTime() { return clock().deltaTime(); }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return clock().fixedDeltaTime(); }
    static double time() { return clock().time(); }
    static double realTime() { return clock().realTime(); }
    static float timeScale() { return clock().timeScale(); }
    static void setTimeScale(float scale) { clock().setTimeScale(scale); }
    static uint64_t frameCount() { return clock().frameCount(); }

    // The engine's clock, or none between engines.
    static void install(Clock* clock) { installed_ = clock; }
    static Clock* installed() { return installed_; }

private:
    static Clock& clock();

    static inline Clock* installed_ = nullptr;
};

}  // namespace engine
