#include "game/weapons/Explosion.h"

#include "game/core/PoolMgr.h"
#include "game/weapons/WeaponSound.h"

namespace game {

void Explosion::onEnable() {
    callLater([this] { Recycle(); }, delay);
    if (audioSource) {
        PlayAtVolume(*audioSource);
    }
}

void Explosion::Recycle() {
    PoolMgr::Instance().Push(gameObject());
}

}  // namespace game
