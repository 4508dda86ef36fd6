/*
 * Wraps each call on the hub or the tutorial in a closure that owns its button name and holds only
 * handles, tested at every press.
 */
#include "scenes/game/interface/HubCalls.h"

#include "game/hud/GameCanvas.h"
#include "game/menus/GuideMgr.h"

namespace scenes {

std::function<void()> hubButton(engine::Handle<game::GameCanvas> hub, std::string name) {
    return [hub, name = std::move(name)] {
        if (hub) {
            hub->Button_Click(name);
        }
    };
}

std::function<void()> hubEvent(engine::Handle<game::GameCanvas> hub, std::string name) {
    return [hub, name = std::move(name)] {
        if (hub) {
            hub->Event_Click(name);
        }
    };
}

std::function<void()> guideClick(engine::Handle<game::GuideMgr> guide,
                                 engine::Handle<engine::GameObject> control) {
    // Both handles are tested: the control may be gone while the tutorial is still there.
    return [guide, control] {
        if (guide && control) {
            guide->GuideClick(control.get());
        }
    };
}

}  // namespace scenes
