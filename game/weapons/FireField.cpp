#include "game/weapons/FireField.h"

#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"

namespace game {

void FireField::onEnable() {}
void FireField::onDisable() {}
void FireField::fixedUpdate() {}
void FireField::onTriggerEnter(engine::Collider&) {}
void FireField::onTriggerExit(engine::Collider&) {}
void FireField::Recycle() {}

}  // namespace game
