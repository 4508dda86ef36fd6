#pragma once

#include <cstdint>

namespace engine {

enum class Waveform : int32_t { Sine, Triangle, Saw, Square };

// A tone generator at the clips' rate. Saw and square are band-limited at
// their edges, so high notes do not alias into a harsh hiss.
class Oscillator {
public:
    Oscillator(Waveform waveform, float frequency, float phase = 0.0f);

    void setFrequency(float frequency);
    // The next sample, -1..1.
    float next();

private:
    Waveform waveform_;
    double phase_;
    double increment_ = 0.0;
};

}  // namespace engine
