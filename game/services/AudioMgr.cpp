/*
 * Registers the first audio object and finds its sound player.
 */
#include "game/services/AudioMgr.h"

namespace game {

void AudioMgr::awake() {
    Instance.keepFirst(*this);
}

void AudioMgr::start() {
    source = getComponent<engine::SoundPlayer>();
}

}  // namespace game
