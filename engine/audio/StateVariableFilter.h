#pragma once

namespace engine {

// A resonant filter that gives low-, band- and high-pass at once. It stays
// stable for any cutoff below half the rate, also while the cutoff sweeps.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    // `q` 0.7 is flat; higher rings at the cutoff.
    StateVariableFilter(float cutoff, float q = 0.707f);
    void setCutoff(float cutoff, float q = 0.707f);
    Output process(float input);

private:
    float k_ = 0.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float state1_ = 0.0f;
    float state2_ = 0.0f;
};

}  // namespace engine
