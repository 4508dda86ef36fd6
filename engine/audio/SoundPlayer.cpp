#include "engine/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void SoundPlayer::setClip(AudioClipRef clip) {
    clip_ = std::move(clip);
    position_ = 0.0f;
}

void SoundPlayer::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void SoundPlayer::play() {
    if (!isActiveAndEnabled() || !clip_) {
        return;
    }
    playing_ = true;
    position_ = 0.0f;
}

void SoundPlayer::stop() {
    playing_ = false;
    position_ = 0.0f;
}

void SoundPlayer::playOneShot(AudioClipRef clip, float volumeScale) {
    if (isActiveAndEnabled() && clip) {
        oneShots_.push_back({std::move(clip), volumeScale, 0.0f});
    }
}

void SoundPlayer::update() {
    // Sound runs in real time: a paused game still finishes its sounds.
    const float elapsed = Time::unscaledDeltaTime();
    if (playing_) {
        position_ += elapsed;
        const float length = clip_->length();
        if (position_ >= length) {
            if (loop_ && length > 0.0f) {
                position_ = std::fmod(position_, length);
            } else {
                stop();
            }
        }
    }
    for (OneShot& shot : oneShots_) {
        shot.position += elapsed;
    }
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position >= s.clip->length(); });
}

void SoundPlayer::onDisable() {
    stop();
    oneShots_.clear();
}

}  // namespace engine
