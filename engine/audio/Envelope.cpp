#include "engine/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Starts and ends flat, so the edges of a fade are inaudible.
float smoothStep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

float Envelope::at(float seconds, float length) const {
    if (seconds < 0.0f || seconds >= length) {
        return 0.0f;
    }
    const float rise = attack > 0.0f ? smoothStep(seconds / attack) : 1.0f;
    const float since = std::max(seconds - attack, 0.0f);
    const float fall =
        decay > 0.0f ? sustain + (1.0f - sustain) * std::exp(-since / decay) : sustain;
    const float fade = release > 0.0f ? smoothStep((length - seconds) / release) : 1.0f;
    return rise * fall * fade;
}

}  // namespace engine
