#pragma once

#include <string>

namespace engine {

// Calls the operation by this name, on every component of the animated object
// that defines one, each time the state's normalised time passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string operation{};
    std::string argument{};
};

}  // namespace engine
