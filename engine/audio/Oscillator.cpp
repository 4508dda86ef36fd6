#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

constexpr size_t kSineTableSize = 4096;

// A table read with interpolation is far cheaper than sin() per sample and
// as clean to the ear.
const std::array<float, kSineTableSize + 1> kSineTable = [] {
    std::array<float, kSineTableSize + 1> values{};
    for (size_t i = 0; i <= kSineTableSize; ++i) {
        values[i] = static_cast<float>(
            std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSineTableSize));
    }
    return values;
}();

float tableSine(double phase) {
    const auto& table = kSineTable;
    const double position = phase * kSineTableSize;
    const auto index = static_cast<size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Rounds off the step of a saw or square within one sample of an edge.
float polyBlep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, float frequency, float phase)
    : waveform_(waveform), phase_(phase - std::floor(phase)) {
    setFrequency(frequency);
}

void Oscillator::setFrequency(float frequency) {
    // Above half the rate a tone only folds back as noise.
    increment_ = std::min(std::abs(static_cast<double>(frequency)) / AudioClip::kSampleRate, 0.5);
}

float Oscillator::sine(double phase) {
    return tableSine(phase);
}

float Oscillator::shaped() const {
    switch (waveform_) {
        case Waveform::Triangle:
            return static_cast<float>(phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_);
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase_ - 1.0) - polyBlep(phase_, increment_);
        case Waveform::Square: {
            double falling = phase_ + 0.5;
            falling -= std::floor(falling);
            return (phase_ < 0.5 ? 1.0f : -1.0f) + polyBlep(phase_, increment_) -
                   polyBlep(falling, increment_);
        }
        case Waveform::Sine:
            break;
    }
    return tableSine(phase_);
}

}  // namespace engine
