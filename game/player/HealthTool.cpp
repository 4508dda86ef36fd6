/*
 * Both overrides are empty, so the component adds no behaviour itself.
 */
#include "game/player/HealthTool.h"

namespace game {

void HealthTool::start() {}
void HealthTool::update() {}

}  // namespace game
