#include "game/sandbox/SandboxItem.h"

#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxMgr.h"

namespace game {

void SandboxItem::Init(bool) {}
void SandboxItem::Hurt(engine::GameObject*, float) {}
void SandboxItem::Flaming() {}
void SandboxItem::FindTarget() {}
void SandboxItem::RemoveTarget() {}
void SandboxItem::AxisLookAt() {}
void SandboxItem::Recycle() {}
void SandboxItem::UpdateState() {}
void SandboxItem::Attack() {}
void SandboxItem::Death() {}
void SandboxItem::Idle() {}
void SandboxItem::Move() {}

void SandboxItem::awake() {}
void SandboxItem::update() {}
void SandboxItem::onCollisionStay(const engine::Collision&) {}

}  // namespace game
