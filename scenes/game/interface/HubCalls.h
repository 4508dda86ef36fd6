#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {
class GameCanvas;
class GuideMgr;
}  // namespace game

namespace scenes {

// The actions the play screen's controls are bound to. Each looks its
// target up when it runs, so a control outliving its target does nothing.

// A press of the named button, handled by the hub's Button_Click.
std::function<void()> hubButton(engine::Handle<game::GameCanvas> hub, std::string name);
// The named vehicle event, raised through the hub's Event_Click.
std::function<void()> hubEvent(engine::Handle<game::GameCanvas> hub, std::string name);
// Tells the tutorial that `control` was pressed.
std::function<void()> guideClick(engine::Handle<game::GuideMgr> guide,
                                 engine::Handle<engine::GameObject> control);

}  // namespace scenes
