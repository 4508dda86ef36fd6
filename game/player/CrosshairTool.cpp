#include "game/player/CrosshairTool.h"

namespace game {

void CrosshairTool::fixedUpdate() {
    const engine::Transform* boarded = ship.get();
    engine::Transform* crosshairLine = line.get();
    if (!crosshairLine) {
        return;
    }
    if (boarded) {
        offset.z = boarded->localEulerAngles().z;
        crosshairLine->setEulerAngles(offset);
        rolled = true;
    } else if (rolled) {
        // Walking with the last roll of a ship left behind would aim askew.
        offset.z = 0.0f;
        crosshairLine->setEulerAngles(offset);
        rolled = false;
    }
}

}  // namespace game
