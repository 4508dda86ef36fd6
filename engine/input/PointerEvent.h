#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The mouse is pointer -1; touch fingers have their own ids. The right
// mouse button is a pointer of its own, -2, so that a drag with it can look
// on a pad without pressing what the left button presses.
inline constexpr int32_t kMousePointerId = -1;
inline constexpr int32_t kRightMousePointerId = -2;

// A pointer event as the interface toolkit hands it to a component, in
// screen pixels with the origin at the lower left.
struct PointerEvent {
    int32_t pointerId = kMousePointerId;
    Vec2 position{0.0f};
    // Movement since the previous event of this pointer.
    Vec2 delta{0.0f};
    // Where this pointer went down.
    Vec2 pressPosition{0.0f};
};

// A raw pointer change as the app or a test feeds it.
struct PointerInput {
    enum class Phase : int32_t { Down, Move, Up };
    int32_t pointerId = kMousePointerId;
    Phase phase = Phase::Down;
    Vec2 position{0.0f};
};

}  // namespace engine
