/*
 * Moves the mixer on once per frame, by one of two paths. With an open device, render() mixes
 * blocks into its ring until a target level is queued. Without one, it turns unscaled frame time
 * into whole frames and advances the voices silently.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/SampleRing.h"
#include "engine/time/Clock.h"

namespace engine {

AudioSystem::AudioSystem(const Clock& clock) : clock_(clock) {}

bool AudioSystem::openDevice() {
    pendingFrames_ = 0.0;
    return device_.open();
}

void AudioSystem::closeDevice() {
    device_.close();
}

void AudioSystem::render() {
    if (device_.isOpen()) {
        fillDevice();
        return;
    }
    pendingFrames_ += static_cast<double>(clock_.unscaledDeltaTime()) * AudioClip::kSampleRate;
    // Only whole frames can be advanced, so the fraction waits for the next call: 735.6 pending
    // advances 735 and keeps 0.6, and rounding does not add up to drift.
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    mixer_.advance(static_cast<size_t>(whole));
}

void AudioSystem::fillDevice() {
    // Keep what this frame took, twice over, plus one device buffer queued,
    // so the callback never runs dry before the next frame.
    SampleRing& ring = device_.ring();
    const auto frameFrames = static_cast<size_t>(clock_.unscaledDeltaTime() *
                                                 static_cast<float>(AudioClip::kSampleRate));
    const size_t aheadSamples = std::min(
        ring.capacity(), (device_.bufferFrames() * 2 + frameFrames * 2) * Mixer::kChannels);
    size_t queued = ring.size();
    while (queued < aheadSamples) {
        const size_t samples = std::min(block_.size(), aheadSamples - queued);
        // Cut to whole stereo frames, so left and right cannot swap: room for 7 samples gives a
        // block of 6. Room for 1 gives an empty block, which would loop forever without the break.
        const std::span<float> block(block_.data(), samples - samples % Mixer::kChannels);
        if (block.empty()) {
            break;
        }
        mixer_.render(block);
        queued += ring.write(block);
    }
}

}  // namespace engine
