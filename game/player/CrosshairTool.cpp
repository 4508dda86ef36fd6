#include "game/player/CrosshairTool.h"

namespace game {

void CrosshairTool::fixedUpdate() {
    const engine::Transform* boarded = ship.get();
    engine::Transform* crosshairLine = line.get();
    if (!boarded || !crosshairLine) {
        return;
    }
    offset.z = boarded->localEulerAngles().z;
    crosshairLine->setEulerAngles(offset);
}

}  // namespace game
