#include "game/weapons/HolderTrigger.h"

#include "game/core/Constant.h"
#include "game/player/Character.h"
#include "game/weapons/Weapon.h"

namespace game {

void HolderTrigger::onTriggerEnter(engine::Collider&) {}
void HolderTrigger::Pickup() {}
void HolderTrigger::Show() {}

}  // namespace game
