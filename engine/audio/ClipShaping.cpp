/*
 * Works on buffers of generated samples: finds their length from seconds, scales them to a peak
 * and makes loops that repeat without a seam. joinLoop() shortens its vector by the crossfade,
 * while startAtQuietest() only rotates the samples and addWrapped() adds into a loop of fixed
 * length.
 */
#include "engine/audio/ClipShaping.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

size_t framesIn(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * AudioClip::kSampleRate));
}

void scaleToPeak(std::span<float> samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest <= 0.0f) {
        return;
    }
    const float gain = peak / loudest;
    for (float& sample : samples) {
        sample *= gain;
    }
}

void joinLoop(std::vector<float>& samples, size_t crossfadeFrames) {
    assert(samples.size() > 2 * crossfadeFrames);
    // With 1000 samples and a crossfade of 100, length is 900: samples 900 to 999 fade out over
    // samples 0 to 99. At the wrap, sample 899 is then followed by nearly the old sample 900.
    const size_t length = samples.size() - crossfadeFrames;
    // Equal power: the overlapping parts are unrelated noise as often as not.
    for (size_t i = 0; i < crossfadeFrames; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(crossfadeFrames);
        // The squares of sine and cosine add up to 1, which keeps the power of unrelated sounds
        // level across the blend.
        const float angle = 0.5f * std::numbers::pi_v<float> * t;
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
}

void startAtQuietest(std::vector<float>& loop, size_t searchFrames) {
    if (loop.empty()) {
        return;
    }
    // Quiet on both sides of the seam, that is at a crossing of zero.
    const auto quietness = [&](size_t i) {
        // Adding size() - 1 before the modulo finds the previous sample without going below zero:
        // in a loop of 8, index 0 looks at 7.
        return std::abs(loop[i]) + std::abs(loop[(i + loop.size() - 1) % loop.size()]);
    };
    const size_t search = std::min(searchFrames, loop.size());
    size_t quietest = 0;
    for (size_t i = 1; i < search; ++i) {
        if (quietness(i) < quietness(quietest)) {
            quietest = i;
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<ptrdiff_t>(quietest), loop.end());
}

void addWrapped(std::span<float> loop, std::span<const float> sound, size_t at, float gain) {
    if (loop.empty()) {
        return;
    }
    size_t target = at % loop.size();
    size_t done = 0;
    while (done < sound.size()) {
        // A sound of 10 frames placed at 6 in a loop of 8 is added in runs of 2 and 8. A sound
        // longer than the loop laps over itself.
        const size_t run = std::min(sound.size() - done, loop.size() - target);
        for (size_t i = 0; i < run; ++i) {
            loop[target + i] += sound[done + i] * gain;
        }
        done += run;
        target = 0;
    }
}

}  // namespace engine
