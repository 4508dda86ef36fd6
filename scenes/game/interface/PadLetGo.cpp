/*
 * As a look pad is disabled mid-hold, both up events go out, whichever button the pointer was on.
 */
#include "scenes/game/interface/PadLetGo.h"

#include "engine/scene/GameObject.h"
#include "game/player/LookJoystick.h"

namespace scenes {

void PadLetGo::onDisable() {
    const auto* pad = getComponent<game::LookJoystick>();
    if (!pad || !pad->holdingPointer()) {
        return;
    }
    pad->shootUpEvent.raise();
    pad->gravyUpEvent.raise();
}

}  // namespace scenes
