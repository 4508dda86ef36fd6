/*
 * Passes a click on to the listeners of onClick while the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/input/PointerEvent.h"

namespace engine {

void Button::onPointerClick(const PointerEvent& event) {
    (void)event;
    if (interactable_) {
        onClick.raise();
    }
}

}  // namespace engine
