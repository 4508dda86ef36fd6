/*
 * Keeps an on/off state that a click flips while interactable, and shows it by enabling or
 * disabling an optional mark graphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/input/PointerEvent.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // Stored and shown first, so listeners find the new state in place.
    setIsOnWithoutNotify(on);
    onValueChanged.raise(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showState();
}

void Toggle::onPointerClick(const PointerEvent& event) {
    (void)event;
    if (interactable_) {
        setIsOn(!isOn_);
    }
}

void Toggle::showState() const {
    if (Graphic* mark = graphic_.get()) {
        mark->setEnabled(isOn_);
    }
}

}  // namespace engine
