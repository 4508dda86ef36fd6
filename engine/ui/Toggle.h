#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// An on/off switch: a click flips it. Its mark graphic is shown while it is
// on.
class Toggle : public Component, public PointerHandler {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Reports the change to onValueChanged; setting the same value does not.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // The mark shown while on; optional.
    void setGraphic(Graphic* graphic);

    uint8_t handledPointerEvents() const override { return kPointerClick; }

protected:
    void onPointerClick(const PointerEvent& event) override;

private:
    void showState() const;

    bool isOn_ = true;
    bool interactable_ = true;
    Handle<Graphic> graphic_;
};

}  // namespace engine
