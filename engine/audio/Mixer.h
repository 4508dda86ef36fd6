#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class AudioClip;
class SoundPlayer;

// Mixes the live sound players into interleaved stereo at the clips' rate.
// It is the one place that moves play positions on, so what a player reports
// is what has been mixed. Main thread only.
class Mixer {
public:
    static constexpr int kChannels = 2;

    Mixer();

    // Sound players join while they are active and enabled.
    void add(SoundPlayer& player);
    void remove(SoundPlayer& player);
    size_t voiceCount() const { return voices_.size(); }

    // Scales the whole mix, 0..1 (other values are clamped).
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    // Silences the whole mix while the sounds go on in time.
    bool muted() const { return muted_; }
    void setMuted(bool muted) { muted_ = muted; }

    // Writes the next stereo.size() / 2 frames of the mix (left, right, ...)
    // and moves every voice on by as much. Changes of volume glide across the
    // block; the result is clamped to [-1, 1].
    void render(std::span<float> stereo);
    // Moves every voice on by `frames` without mixing (no device to hear it).
    void advance(size_t frames);

private:
    // A linear glide of gain across a block of `frames`.
    struct Ramp {
        float from;
        float to;
        float step;
        float at(size_t frame) const { return from + step * static_cast<float>(frame); }
    };
    static Ramp ramp(float from, float to, size_t frames);

    // Mixes into `out` when it is set; false once a sound that does not loop has ended.
    static bool mixSound(const AudioClip& clip, size_t& cursor, bool loop, float* out,
                         size_t frames, Ramp gain);
    void mixVoices(float* out, size_t frames);

    std::vector<SoundPlayer*> voices_;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
    float mixedMaster_ = 1.0f;
};

}  // namespace engine
