#include "scenes/game/interface/PressButton.h"

namespace scenes {

void PressButton::press() {
    // A second finger on a held control is not a second press.
    if (held_) {
        return;
    }
    held_ = true;
    onPress.raise();
}

void PressButton::release() {
    if (!held_) {
        return;
    }
    held_ = false;
    onRelease.raise();
}

void PressButton::onPointerDown(const engine::PointerEvent&) {
    press();
}

void PressButton::onPointerUp(const engine::PointerEvent&) {
    release();
}

void PressButton::onDisable() {
    release();
}

}  // namespace scenes
