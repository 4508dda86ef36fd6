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
    float next() {
        const float value = waveform_ == Waveform::Sine ? sine(phase_) : shaped();
        phase_ += increment_;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
        }
        return value;
    }

private:
    static float sine(double phase);
    // Every waveform but the sine.
    float shaped() const;

    Waveform waveform_;
    double phase_;
    double increment_ = 0.0;
};

}  // namespace engine
