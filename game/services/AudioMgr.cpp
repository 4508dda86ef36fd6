#include "game/services/AudioMgr.h"

#include "engine/scene/World.h"

namespace game {

engine::Handle<AudioMgr> AudioMgr::Instance;

void AudioMgr::awake() {
    if (Instance && Instance.get() != this) {
        gameObject().world().destroy(gameObject());
        return;
    }
    Instance = this;
    gameObject().world().keepAcrossLoads(gameObject());
}

void AudioMgr::start() { source = getComponent<engine::SoundPlayer>(); }

}  // namespace game
