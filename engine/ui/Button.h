#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A control that reports a click: a press and a release over it. A press
// dragged off and released elsewhere does not click.
class Button : public Component, public PointerHandler {
public:
    Signal<> onClick;

    // A button that is not interactable ignores clicks.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    uint8_t handledPointerEvents() const override { return kPointerClick; }

protected:
    void onPointerClick(const PointerEvent& event) override;

private:
    bool interactable_ = true;
};

}  // namespace engine
