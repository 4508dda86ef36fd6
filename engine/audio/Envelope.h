#pragma once

namespace engine {

// The loudness of a sound over its life: a smooth rise, a fall towards a
// held level, and a smooth fade to silence at its end, so a sound neither
// starts nor stops with a click.
struct Envelope {
    // Seconds to full loudness.
    float attack = 0.005f;
    // Seconds for the fall to cover about two thirds of the way to `sustain`.
    float decay = 0.1f;
    float sustain = 0.0f;
    // Seconds of fade before the end.
    float release = 0.01f;

    // The gain, 0..1, `seconds` into a sound `length` seconds long.
    float at(float seconds, float length) const;
};

}  // namespace engine
