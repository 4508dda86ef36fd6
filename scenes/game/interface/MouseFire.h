#pragma once

#include <cstdint>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace scenes {

// On a look pad: the left mouse button pressed on the pad, off the buttons
// lying on it, presses the pad's fire button, and the pad lets go of it
// when the mouse goes up or leaves. The press is heard as the interface
// hands it to the pad, so a press that another control took (one that then
// closed a popup over the pad, or showed the pad) never fires, however
// quickly it is let go. It goes on the pad's object after the pad, which
// takes the press first.
class MouseFire : public engine::Component, public engine::PointerHandler {
public:
    uint8_t handledPointerEvents() const override { return engine::kPointerDown; }

protected:
    void onPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace scenes
