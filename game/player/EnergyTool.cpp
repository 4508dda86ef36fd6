#include "game/player/EnergyTool.h"

#include "game/player/Character.h"
#include "game/player/Character_Movement.h"

namespace game {

void EnergyTool::Press() {}
void EnergyTool::Release() {}

void EnergyTool::update() {}
void EnergyTool::onPointerDown(const engine::PointerEvent&) {}
void EnergyTool::onPointerUp(const engine::PointerEvent&) {}

}  // namespace game
