#include "game/player/CrosshairTool.h"

namespace game {

void CrosshairTool::fixedUpdate() {}

}  // namespace game
