#include "game/weapons/FireBullet.h"

#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"

namespace game {

void FireBullet::Init() {}

void FireBullet::fixedUpdate() {}
void FireBullet::onCollisionEnter(const engine::Collision&) {}
void FireBullet::onTriggerEnter(engine::Collider&) {}
void FireBullet::Recycle() {}

}  // namespace game
