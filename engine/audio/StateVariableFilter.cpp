/*
 * Turns a cutoff and q into coefficients, then runs each sample through two state values to get
 * the low, band and high outputs together. setCutoff() leaves the states alone, so a sweep between
 * samples does not restart the filter.
 */
#include "engine/audio/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

StateVariableFilter::StateVariableFilter(float cutoff, float q) {
    setCutoff(cutoff, q);
}

void StateVariableFilter::setCutoff(float cutoff, float q) {
    const float nyquist = 0.5f * AudioClip::kSampleRate;
    // tan() grows without bound towards half the rate, so the cutoff stops at 95% of it.
    const float clamped = std::clamp(cutoff, 10.0f, 0.95f * nyquist);
    const float g = std::tan(std::numbers::pi_v<float> * clamped / AudioClip::kSampleRate);
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariableFilter::Output StateVariableFilter::process(float input) {
    const float v3 = input - state2_;
    const float v1 = a1_ * state1_ + a2_ * v3;
    const float v2 = state2_ + a2_ * state1_ + a3_ * v3;
    state1_ = 2.0f * v1 - state1_;
    state2_ = 2.0f * v2 - state2_;
    return {v2, v1, input - k_ * v1 - v2};
}

}  // namespace engine
