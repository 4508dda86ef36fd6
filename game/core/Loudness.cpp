/*
 * Turns the stored volume into a playback factor and starts sounds with it: 50 gives 0.5, 0 gives
 * none and nothing plays.
 */
#include "game/core/Loudness.h"

#include "engine/audio/SoundPlayer.h"
#include "game/core/DataMgr.h"

namespace game {

std::optional<float> Loudness() {
    const int volume = DataMgr::Volume();
    if (volume < 1) {
        return std::nullopt;
    }
    return static_cast<float>(volume) / 100.0f;
}

void PlayAtVolume(engine::SoundPlayer& player) {
    if (const auto loudness = Loudness()) {
        player.setVolume(*loudness);
        player.play();
    }
}

}  // namespace game
