#pragma once

#include <cstdint>

#include "engine/time/Clock.h"

namespace engine {

// Short reads of the running game's clock, for code that has no component
// at hand. The engine installs its clock here while it runs (one engine at a
// time); a component can equally read service<Clock>().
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
