#pragma once

#include <cstdint>

namespace engine {

// The buttons of a standard game pad, by position (A is the lower face
// button). The triggers count as buttons once pulled past half-way.
enum class PadButton : int32_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

}  // namespace engine
