/*
 * Keeps a list of joined players and moves each on by a block of frames, adding samples to stereo
 * output or only advancing cursors. Both render() and advance() go through mixVoices(), which
 * calls mixSound() for a player's clip and its one-shots. Volume changes ramp from the last mixed
 * value, which is remembered per player and for the master. The list holds plain pointers, so a
 * player must be removed before it dies.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/SoundPlayer.h"

namespace engine {

namespace {

// Enough for a busy fight without growing in a warm frame.
constexpr size_t kReservedVoices = 128;

}  // namespace

Mixer::Mixer() {
    voices_.reserve(kReservedVoices);
}

void Mixer::add(SoundPlayer& player) {
    assert(player.voiceSlot_ < 0);
    player.voiceSlot_ = static_cast<int32_t>(voices_.size());
    player.mixedVolume_ = -1.0f;
    voices_.push_back(&player);
}

void Mixer::remove(SoundPlayer& player) {
    if (player.voiceSlot_ < 0) {
        return;
    }
    const auto slot = static_cast<size_t>(player.voiceSlot_);
    assert(voices_[slot] == &player);
    // The last voice fills the gap, so removal costs the same at any list size but changes the
    // order: removing slot 1 of 4 moves the voice in slot 3 there. When the player is itself the
    // last voice, the next line rewrites its own slot, so that is set to -1 only at the end.
    voices_[slot] = voices_.back();
    voices_[slot]->voiceSlot_ = static_cast<int32_t>(slot);
    voices_.pop_back();
    player.voiceSlot_ = -1;
}

void Mixer::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

Mixer::Ramp Mixer::ramp(float from, float to, size_t frames) {
    // The target is reached one frame after the block: 0 to 1 over 4 frames gives 0, 0.25, 0.5,
    // 0.75, and the next block starts at 1.
    const float step = frames > 0 ? (to - from) / static_cast<float>(frames) : 0.0f;
    return {from, to, step};
}

void Mixer::render(std::span<float> stereo) {
    const size_t frames = stereo.size() / kChannels;
    float* out = stereo.data();
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    mixVoices(out, frames);

    const float master = muted_ ? 0.0f : masterVolume_;
    const Ramp gain = ramp(mixedMaster_, master, frames);
    mixedMaster_ = master;
    for (size_t i = 0; i < frames; ++i) {
        const float g = gain.at(i);
        for (int c = 0; c < kChannels; ++c) {
            float& sample = out[i * kChannels + c];
            // Clamped after the master gain, so a lower master can bring a loud sum back into
            // range: 1.6 at gain 0.5 leaves 0.8 undistorted.
            sample = std::clamp(sample * g, -1.0f, 1.0f);
        }
    }
}

void Mixer::advance(size_t frames) {
    mixVoices(nullptr, frames);
    // Keeps the remembered level current, so the first render() after silent frames does not glide
    // from an old one.
    mixedMaster_ = muted_ ? 0.0f : masterVolume_;
}

void Mixer::mixVoices(float* out, size_t frames) {
    for (SoundPlayer* player : voices_) {
        const float volume = player->volume_;
        // A negative value marks a player not mixed since it joined or since play(); it starts
        // flat at its volume.
        const float from = player->mixedVolume_ < 0.0f ? volume : player->mixedVolume_;
        const Ramp gain = ramp(from, volume, frames);
        player->mixedVolume_ = volume;

        if (player->playing_ &&
            !mixSound(*player->clip_, player->cursor_, player->loop_, out, frames, gain)) {
            player->stop();
        }
        for (SoundPlayer::OneShot& shot : player->oneShots_) {
            const Ramp scaled{gain.from * shot.volumeScale, gain.to * shot.volumeScale,
                              gain.step * shot.volumeScale};
            if (!mixSound(*shot.clip, shot.cursor, false, out, frames, scaled)) {
                // The emptied clip marks the shot as ended. Erasing waits until after the loop,
                // since it would upset the iteration.
                shot.clip.reset();
            }
        }
        std::erase_if(player->oneShots_, [](const SoundPlayer::OneShot& s) { return !s.clip; });
    }
}

bool Mixer::mixSound(const AudioClip& clip, size_t& cursor, bool loop, float* out, size_t frames,
                     Ramp gain) {
    const std::vector<float>& samples = clip.samples();
    const size_t length = samples.size();
    // A zero length would break the modulo below and keep a looping clip from ever filling the
    // block.
    if (length == 0) {
        return false;
    }
    if (!out && loop) {
        // The modulo copes with steps longer than the clip: cursor 90 plus 250 frames in a clip of
        // 100 gives 40.
        cursor = (cursor + frames) % length;
        return true;
    }
    size_t done = 0;
    while (done < frames) {
        if (cursor >= length) {
            if (!loop) {
                return false;
            }
            cursor = 0;
        }
        // A looping clip of 100 at cursor 90 fills 256 frames in runs of 10, 100, 100 and 46. The
        // gain is indexed by done + i, so its glide continues across the wraps.
        const size_t run = std::min(frames - done, length - cursor);
        if (out) {
            const float* source = samples.data() + cursor;
            float* target = out + done * kChannels;
            for (size_t i = 0; i < run; ++i) {
                const float sample = source[i] * gain.at(done + i);
                target[i * kChannels] += sample;
                target[i * kChannels + 1] += sample;
            }
        }
        cursor += run;
        done += run;
    }
    // A clip that ends exactly with the block is reported now, not one block later.
    if (cursor >= length) {
        if (!loop) {
            return false;
        }
        cursor = 0;
    }
    return true;
}

}  // namespace engine
