#include "game/weapons/Explosion.h"

#include "game/core/PoolMgr.h"

namespace game {

void Explosion::onEnable() {}
void Explosion::Recycle() {}

}  // namespace game
