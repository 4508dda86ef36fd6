#include "game/weapons/Bullet.h"

#include "game/core/PoolMgr.h"
#include "game/sandbox/SandboxItem.h"

namespace game {

void Bullet::Init(float, float, float, engine::GameObject*) {}

void Bullet::fixedUpdate() {}
void Bullet::onCollisionEnter(const engine::Collision&) {}
void Bullet::CreateEffect(const engine::Template&) {}
void Bullet::Recycle() {}

}  // namespace game
