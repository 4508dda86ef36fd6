/*
 * Holds the play state that the mixer reads and advances: play() and playOneShot() only set it up,
 * and the sound comes with the next mixed block. Enabling joins the mixer's voices and disabling
 * leaves them, which must happen before destruction.
 */
#include "engine/audio/SoundPlayer.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"

namespace engine {

SoundPlayer::~SoundPlayer() {
    assert(voiceSlot_ < 0 && "a sound player died while still mixed");
}

void SoundPlayer::setClip(AudioClipRef clip) {
    // Setting the same clip again lets it play on. A different one rewinds first, so the cursor
    // cannot lie beyond a shorter clip's end.
    if (clip != clip_) {
        stop();
        clip_ = std::move(clip);
    }
}

void SoundPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SoundPlayer::play() {
    if (!isActiveAndEnabled() || !clip_) {
        return;
    }
    playing_ = true;
    cursor_ = 0;
    // A fresh start takes its volume at once rather than gliding from the last one.
    mixedVolume_ = -1.0f;
}

void SoundPlayer::stop() {
    playing_ = false;
    cursor_ = 0;
}

void SoundPlayer::playOneShot(AudioClipRef clip, float volumeScale) {
    if (isActiveAndEnabled() && clip) {
        oneShots_.push_back({std::move(clip), std::max(volumeScale, 0.0f), 0});
    }
}

void SoundPlayer::onEnable() {
    mixer_ = &service<AudioSystem>().mixer();
    mixer_->add(*this);
}

void SoundPlayer::onDisable() {
    mixer_->remove(*this);
    stop();
    oneShots_.clear();
}

}  // namespace engine
