#include "game/sandbox/SandboxMgr.h"

#include "game/core/DataMgr.h"
#include "game/core/PoolMgr.h"
#include "game/core/canvas/GameCanvas.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/vehicles/Ship.h"

namespace game {

ManagerInstance<SandboxMgr> SandboxMgr::Instance;

void SandboxMgr::Create(engine::Vec3) {}
void SandboxMgr::Fight() {}
void SandboxMgr::StopFight() {}
void SandboxMgr::Erase() {}
void SandboxMgr::ClearItem(SandboxItem&) {}
engine::Transform* SandboxMgr::NearestTarget(const SandboxItem&) const { return nullptr; }

void SandboxMgr::awake() {}
void SandboxMgr::start() {}
void SandboxMgr::update() {}

}  // namespace game
