#pragma once

#include <array>
#include <cstddef>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

class Clock;

// The engine's sound: the mixer and, once the app opens it, the device.
// After each frame's hooks it mixes ahead into the device's ring; with no
// device (headless runs, tests) it moves the sounds on in real time, so
// they start, end and loop exactly as if they were heard.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(const Clock& clock);

    Mixer& mixer() { return mixer_; }

    // Opens the sound card (or the dummy driver); the app calls it when it
    // has a window. False when no output opened; the mix then goes on silently.
    bool openDevice();
    void closeDevice();
    bool deviceOpen() const { return device_.isOpen(); }
    const AudioDevice& device() const { return device_; }

    void render() override;

private:
    static constexpr size_t kBlockFrames = 1024;

    void fillDevice();

    const Clock& clock_;
    Mixer mixer_;
    AudioDevice device_;
    // Frames of real time not yet a whole frame.
    double pendingFrames_ = 0.0;
    std::array<float, kBlockFrames * Mixer::kChannels> block_{};
};

}  // namespace engine
