#include "game/player/CameraTool.h"

namespace game {

void CameraTool::lateUpdate() {}

}  // namespace game
