#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Mixer;

// A sound source on a scene object: one clip that plays, loops and stops,
// plus one-shot sounds layered over it. While it is active and enabled it is
// a voice of the engine's mixer, which moves its play positions on as it
// mixes; disabling it (or its object) silences it.
class SoundPlayer : public Component {
public:
    ~SoundPlayer() override;

    const AudioClipRef& clip() const { return clip_; }
    // Another clip stops the one that plays.
    void setClip(AudioClipRef clip);
    // 0..1; other values are clamped.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    // Plays the clip from its start; nothing while disabled or without a clip.
    void play();
    void stop();
    // True while the clip plays (one-shots do not count).
    bool isPlaying() const { return playing_; }
    // Seconds into the clip, as far as it has been mixed.
    float position() const {
        return static_cast<float>(cursor_) / static_cast<float>(AudioClip::kSampleRate);
    }
    // Plays `clip` once over whatever plays, at volume × volumeScale; nothing
    // while disabled.
    void playOneShot(AudioClipRef clip, float volumeScale = 1.0f);

    struct OneShot {
        AudioClipRef clip;
        float volumeScale = 1.0f;
        // Frames into the clip.
        size_t cursor = 0;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Mixer;

    AudioClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    // Frames into clip_.
    size_t cursor_ = 0;
    std::vector<OneShot> oneShots_;
    // The mixer's bookkeeping: the volume its last block ended at (negative
    // before the first), and this player's place in its list of voices.
    float mixedVolume_ = -1.0f;
    int32_t voiceSlot_ = -1;
    // The mixer this player is a voice of, from onEnable on.
    Mixer* mixer_ = nullptr;
};

}  // namespace engine
