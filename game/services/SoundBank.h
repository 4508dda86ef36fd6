#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// The game's sounds. None ship as files: they are synthesised once, at
// start-up, from fixed seeds, so every run sounds the same.
struct SoundBank {
    // Played once.
    engine::AudioClipRef click;
    engine::AudioClipRef popup;
    engine::AudioClipRef shotPlacement;
    engine::AudioClipRef shotRifle;
    engine::AudioClipRef shotSyringe;
    engine::AudioClipRef shotLaser;
    engine::AudioClipRef reload;
    engine::AudioClipRef footsteps;
    engine::AudioClipRef hit;
    engine::AudioClipRef explosion;
    // Made to loop.
    engine::AudioClipRef jetpack;
    engine::AudioClipRef beam;
    engine::AudioClipRef water;
    engine::AudioClipRef flame;
    engine::AudioClipRef shipEngine;
    engine::AudioClipRef shipBoost;
    engine::AudioClipRef menuMusic;

    // The bank of this process, synthesised on first use; it never changes.
    static const SoundBank& Instance();
    // A fresh synthesis of every clip.
    static SoundBank Synthesise();

    struct Entry {
        engine::AudioClipRef clip;
        bool loops;
    };
    std::vector<Entry> entries() const;
};

}  // namespace game
