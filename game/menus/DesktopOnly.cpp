#include "game/menus/DesktopOnly.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Constant.h"

namespace game {

void DesktopOnly::start() {
    const Constant* bridge = Constant::instance.in(*this);
    if (!bridge) {
        engine::Log::error("DesktopOnly on \"" + gameObject().name() +
                           "\": no Constant in the scene; it shows as on desktop");
        return;
    }
    if (bridge->onAndroid()) {
        gameObject().setActive(false);
    }
}

}  // namespace game
