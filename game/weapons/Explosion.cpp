#include "game/weapons/Explosion.h"

#include "game/core/Loudness.h"
#include "game/core/PoolMgr.h"

namespace game {

void Explosion::onEnable() {
    callLater([this] { Recycle(); }, delay);
    // Played once the whole object is enabled: a sound player after this
    // component on the object is not enabled yet.
    callLater([this] { PlaySound(); }, 0.0f);
}

void Explosion::PlaySound() {
    if (audioSource) {
        PlayAtVolume(*audioSource);
    }
}

void Explosion::Recycle() {
    PoolMgr::Instance(*this).Push(gameObject());
}

}  // namespace game
