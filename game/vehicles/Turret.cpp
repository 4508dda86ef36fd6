#include "game/vehicles/Turret.h"

#include "game/core/canvas/GameCanvas.h"
#include "game/player/Character.h"
#include "game/player/LookJoystick.h"
#include "game/vehicles/BeamWeapon.h"

namespace game {

void Turret::Enter() {}
void Turret::Exit() {}
void Turret::Shoot_Start() {}
void Turret::Shoot_Stop() {}

void Turret::start() {}
void Turret::update() {}

}  // namespace game
