#include "game/vehicles/Ship.h"

#include "game/core/PoolMgr.h"
#include "game/core/canvas/GameCanvas.h"
#include "game/player/Character.h"
#include "game/player/CrosshairTool.h"
#include "game/player/LookJoystick.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/vehicles/ShipWeapon.h"

namespace game {

void Ship::Enter() {}
void Ship::Exit() {}
void Ship::Shoot_Start() {}
void Ship::Shoot_Stop() {}
void Ship::Rotate_Left_Start() {}
void Ship::Rotate_Left_Stop() {}
void Ship::Rotate_Right_Start() {}
void Ship::Rotate_Right_Stop() {}
void Ship::Nitro_Start() {}
void Ship::Nitro_Stop() {}
void Ship::Init() {}
void Ship::Hurt(float) {}

void Ship::start() {}
void Ship::update() {}

}  // namespace game
