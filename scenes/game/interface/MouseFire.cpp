#include "scenes/game/interface/MouseFire.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/player/LookJoystick.h"

namespace scenes {
namespace {

// The pad's own test of a press on one of its buttons.
bool liesOn(const engine::Handle<engine::RectTransform>& button, engine::Vec2 point) {
    const engine::RectTransform* rect = button.get();
    return rect && rect->containsScreenPoint(point);
}

}  // namespace

void MouseFire::onPointerDown(const engine::PointerEvent& event) {
    const auto* pad = getComponent<game::LookJoystick>();
    // Only a press the pad holds is let go by the pad; one on its buttons
    // is theirs, and the pad raises it itself.
    if (event.pointerId != engine::kMousePointerId || !pad ||
        pad->holdingPointer() != event.pointerId || liesOn(pad->shoot_Btn, event.position) ||
        liesOn(pad->gravy_Btn, event.position)) {
        return;
    }
    pad->shootDownEvent.raise();
}

}  // namespace scenes
