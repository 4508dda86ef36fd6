#pragma once

#include "engine/runtime/Engine.h"

namespace engine {

// Short reads of the running engine's clock for game code.
struct Time {
    static float deltaTime() { return Engine::current().clock().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return Engine::current().clock().fixedDeltaTime(); }
    static double time() { return Engine::current().clock().time(); }
    static double realTime() { return Engine::current().clock().realTime(); }
    static float timeScale() { return Engine::current().clock().timeScale(); }
    static void setTimeScale(float scale) { Engine::current().clock().setTimeScale(scale); }
    static uint64_t frameCount() { return Engine::current().clock().frameCount(); }
};

}  // namespace engine
