/*
 * Registers itself through keepFirst on awake, then looks up its sound player on start.
 */
#include "game/services/AudioMgr.h"

namespace game {

ManagerInstance<AudioMgr> AudioMgr::Instance;

void AudioMgr::awake() { Instance.keepFirst(*this); }

void AudioMgr::start() { source = getComponent<engine::SoundPlayer>(); }

}  // namespace game
