/*
 * Gates and scales sounds by the one stored volume: 50 plays at 0.5, while 0 returns before the
 * player is touched.
 */
#include "game/weapons/WeaponSound.h"

#include "engine/audio/SoundPlayer.h"
#include "game/core/DataMgr.h"

namespace game {

bool SoundAllowed() {
    return DataMgr::Volume() >= 1;
}

float StoredLoudness() {
    return static_cast<float>(DataMgr::Volume()) / 100.0f;
}

void PlayAtVolume(engine::SoundPlayer& player) {
    if (!SoundAllowed()) {
        return;
    }
    player.setVolume(StoredLoudness());
    player.play();
}

}  // namespace game
