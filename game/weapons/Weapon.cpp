#include "game/weapons/Weapon.h"

#include "game/core/MessageMgr.h"
#include "game/core/PoolMgr.h"
#include "game/menus/GuideMgr.h"
#include "game/player/Character.h"
#include "game/player/Character_Animation.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/FireBullet.h"
#include "game/weapons/GravyTool.h"

namespace game {

void Weapon::Shoot() {}
void Weapon::ShootState(bool) {}
void Weapon::SetActiveMagazine(bool) {}
float Weapon::Damage() const { return 0.0f; }

void Weapon::awake() {}
void Weapon::onEnable() {}
void Weapon::onDisable() {}
void Weapon::update() {}

}  // namespace game
