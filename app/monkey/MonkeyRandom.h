#pragma once

#include <cstdint>

namespace app {

// The monkey's dice: a SplitMix64 sequence with our own mapping to ranges,
// so that a seed gives the same run with every compiler and standard
// library (the standard distributions differ between them).
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : state_(seed) {}

    uint64_t next();
    // A whole number in [0, count); 0 when count is 0.
    uint32_t below(uint32_t count);
    // A whole number in [low, high].
    int32_t between(int32_t low, int32_t high);
    // A fraction in [0, 1), on a grid of 2^-24.
    float unit();
    // True with the given probability (0..1).
    bool chance(float probability) { return unit() < probability; }

private:
    uint64_t state_;
};

}  // namespace app
