/*
 * Turns the stored volume into a playback factor: 50 plays at 0.5, while 0 leaves the player
 * untouched instead of starting it silently.
 */
#include "game/core/Loudness.h"

#include "engine/audio/SoundPlayer.h"
#include "game/core/DataMgr.h"

namespace game {

std::optional<float> Loudness(const engine::Services& world) {
    const int volume = DataMgr::Volume(world);
    if (volume < 1) {
        return std::nullopt;
    }
    return static_cast<float>(volume) / 100.0f;
}

void PlayAtVolume(engine::SoundPlayer& player) {
    if (const auto loudness = Loudness(player.services())) {
        player.setVolume(*loudness);
        player.play();
    }
}

}  // namespace game
