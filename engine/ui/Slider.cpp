/*
 * Keeps a number within a range, sets it from pointer positions or d-pad steps, and places the
 * fill and handle to match. Changes to the value, the range or the rounding go through
 * applyValue(), which constrains, stores, shows and then reports. Pointer input first becomes a
 * 0..1 position in followPointer().
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEvent.h"

namespace engine {

void Slider::setMinValue(float value) {
    minValue_ = value;
    applyValue(value_, true);
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    applyValue(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    applyValue(value_, true);
}

// Set the range before the value: with the default range of 0 to 1, setValue(5) stores 1, and a
// later maximum of 10 does not bring the 5 back.
void Slider::setValue(float value) {
    applyValue(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    applyValue(value, false);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) {
        return 0.0f;
    }
    // This holds for a reversed range too: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) {
    setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::setFillRect(RectTransform* fill) {
    fillRect_ = fill;
    showValue();
}

void Slider::setHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    showValue();
}

float Slider::padStepSize() const {
    const float tenth = std::abs(maxValue_ - minValue_) / 10.0f;
    // In whole numbers, 0 to 25 gives 2.5, rounded to 3; 0 to 3 gives 0.3, which would round to no
    // step at all without the floor of 1.
    return wholeNumbers_ ? std::max(std::round(tenth), 1.0f) : tenth;
}

bool Slider::padStep(Vec2 direction) {
    if (direction.x == 0.0f) {
        return false;
    }
    // Towards the maximum on the right, whichever end that is.
    const float towardsMax = maxValue_ >= minValue_ ? 1.0f : -1.0f;
    setValue(value_ + (direction.x > 0.0f ? 1.0f : -1.0f) * towardsMax * padStepSize());
    return true;
}

void Slider::onPointerDown(const PointerEvent& event) {
    followPointer(event.position);
}

void Slider::onPointerDrag(const PointerEvent& event) {
    followPointer(event.position);
}

float Slider::constrained(float value) const {
    // The ends may be set in reverse, and std::clamp needs the lower one first.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::applyValue(float value, bool notify) {
    const float next = constrained(value);
    const bool changed = next != value_;
    value_ = next;
    // Needed even for an unchanged value, since a new range moves it: 5 sits at 0.5 of 0 to 10 but
    // at 0.25 of 0 to 20.
    showValue();
    if (changed && notify) {
        onValueChanged.raise(value_);
    }
}

void Slider::showValue() const {
    const float normalized = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        fill->setAnchors({0.0f, fill->anchorMin().y}, {normalized, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect_.get()) {
        handle->setAnchors({normalized, handle->anchorMin().y},
                           {normalized, handle->anchorMax().y});
    }
}

void Slider::followPointer(Vec2 screenPoint) {
    if (!interactable_) {
        return;
    }
    const RectTransform* handle = handleRect_.get();
    const RectTransform* area = handle ? handle->parentRect() : nullptr;
    if (!area) {
        area = getComponent<RectTransform>();
    }
    Vec2 local{0.0f};
    if (!area || !area->screenPointToLocalPoint(screenPoint, local)) {
        return;
    }
    const UiRect bounds = area->rect();
    if (bounds.size.x <= 0.0f) {
        return;
    }
    // In an area from -100 to 100, local x 50 gives 0.75; a drag past either end is clamped to
    // that end.
    setNormalizedValue((local.x - bounds.min.x) / bounds.size.x);
}

}  // namespace engine
