#include "game/vehicles/ShipWeapon.h"

#include "game/core/PoolMgr.h"
#include "game/weapons/Bullet.h"

namespace game {

void ShipWeapon::Shoot() {}

void ShipWeapon::start() {}

}  // namespace game
