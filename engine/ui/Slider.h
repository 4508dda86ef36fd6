#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PadFocusTarget.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A value between a minimum and a maximum, set by pressing or dragging along
// the slider from left (minimum) to right (maximum), or a step at a time
// with a game pad's d-pad while it has the focus. The fill rectangle
// stretches up to the value and the handle sits at it.
class Slider : public Component, public PointerHandler, public PadFocusTarget {
public:
    Signal<float> onValueChanged;

    float minValue() const { return minValue_; }
    void setMinValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    // Values are rounded to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamps (and rounds) the value; a change is reported to onValueChanged.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // Optional parts: the fill, anchored from the left edge to the value,
    // and the handle, anchored at the value inside its parent (the area the
    // handle slides in).
    void setFillRect(RectTransform* fill);
    void setHandleRect(RectTransform* handle);

    uint8_t handledPointerEvents() const override { return kPointerDown | kPointerDrag; }

    bool padFocusable() const override { return interactable_; }
    // Left and right step the value; up and down leave the slider.
    bool padStep(Vec2 direction) override;
    // Taken and ignored: a press in the middle would set the value there.
    bool padPress() override { return true; }

protected:
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;

private:
    // A tenth of the range, at least 1 for whole numbers.
    float padStepSize() const;
    float constrained(float value) const;
    void applyValue(float value, bool notify);
    void showValue() const;
    void followPointer(Vec2 screenPoint);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    bool interactable_ = true;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
};

}  // namespace engine
