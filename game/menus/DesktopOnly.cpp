/*
 * Switches its object off at start if the Constant bridge reports Android; otherwise the object's
 * active state is left alone, and nothing here switches it on again.
 */
#include "game/menus/DesktopOnly.h"

#include "engine/scene/GameObject.h"
#include "game/core/Constant.h"
#include "game/core/RequiredReferences.h"

namespace game {

void DesktopOnly::awake() {
    RequireReferences(
        *this, "DesktopOnly",
        {InScene("Constant", [this] { return Constant::instance.in(*this) != nullptr; })});
}

// Without a bridge it shows, as on desktop.
void DesktopOnly::start() {
    const Constant* bridge = Constant::instance.in(*this);
    if (bridge && bridge->onAndroid()) {
        gameObject().setActive(false);
    }
}

}  // namespace game
