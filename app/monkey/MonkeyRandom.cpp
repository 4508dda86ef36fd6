#include "app/monkey/MonkeyRandom.h"

namespace app {

uint64_t MonkeyRandom::next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint32_t MonkeyRandom::below(uint32_t count) {
    // The high half of a 32 x 32 bit product: no modulo bias worth having
    // for the small counts the monkey draws from, and no loop.
    const uint64_t draw = next() >> 32;
    return static_cast<uint32_t>((draw * count) >> 32);
}

int32_t MonkeyRandom::between(int32_t low, int32_t high) {
    if (high <= low) {
        return low;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(high) - low + 1);
    return static_cast<int32_t>(static_cast<int64_t>(low) + below(span));
}

float MonkeyRandom::unit() {
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace app
