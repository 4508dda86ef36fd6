#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class SampleRing;

// The sound card through SDL audio, float stereo at the clips' rate. SDL
// calls it on its own audio thread, where it only drains the ring that the
// main thread keeps filled; when the ring runs short it plays silence
// rather than wait.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output. With no sound card it falls back, with one
    // log line, to SDL's dummy driver, which keeps time and plays nothing.
    // False, with a log line, when not even that opens.
    bool open();
    void close();
    bool isOpen() const { return deviceId_ != 0; }

    // The SDL driver in use ("alsa", "pulseaudio", "dummy", ...).
    const std::string& driver() const { return driver_; }
    // Frames SDL asks for at a time.
    size_t bufferFrames() const { return bufferFrames_; }
    // The samples waiting to be played; the main thread writes, the device reads.
    SampleRing& ring() { return *ring_; }

private:
    bool tryOpen(std::string& failure);

    uint32_t deviceId_ = 0;
    size_t bufferFrames_ = 0;
    std::string driver_;
    std::unique_ptr<SampleRing> ring_;
};

}  // namespace engine
