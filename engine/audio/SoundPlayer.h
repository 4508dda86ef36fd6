#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// A sound source on a scene object: one clip that plays, loops and stops,
// plus one-shot sounds layered over it. It keeps its own play position in
// real time, which is what the mixer reads. Disabling it silences it.
class SoundPlayer : public Component {
public:
    const AudioClipRef& clip() const { return clip_; }
    void setClip(AudioClipRef clip);
    // 0..1; other values are clamped.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    // Plays the clip from its start; nothing while disabled or without a clip.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float position() const { return position_; }
    // Plays `clip` once over whatever plays, at volume × volumeScale.
    void playOneShot(AudioClipRef clip, float volumeScale = 1.0f);

    struct OneShot {
        AudioClipRef clip;
        float volumeScale = 1.0f;
        float position = 0.0f;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

protected:
    void update() override;
    void onDisable() override;

private:
    AudioClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    float position_ = 0.0f;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
