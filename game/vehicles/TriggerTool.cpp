#include "game/vehicles/TriggerTool.h"

#include "game/core/canvas/GameCanvas.h"
#include "game/vehicles/Ship.h"
#include "game/vehicles/Turret.h"

namespace game {

void TriggerTool::onTriggerEnter(engine::Collider&) {}
void TriggerTool::onTriggerExit(engine::Collider&) {}

}  // namespace game
