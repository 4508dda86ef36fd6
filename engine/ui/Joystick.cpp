/*
 * Turns the drag of one finger into a direction and moves the handle with it. A press claims the
 * stick for its pointer id, steer runs for that pointer's events, and release puts input and
 * handle back to rest.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/input/PointerEvent.h"

namespace engine {

void Joystick::setDeadZone(float deadZone) {
    deadZone_ = std::clamp(deadZone, 0.0f, 1.0f);
}

void Joystick::setHandleRange(float range) {
    handleRange_ = std::max(range, 0.0f);
}

void Joystick::onPointerDown(const PointerEvent& event) {
    // The stick follows one finger; a second one on it is ignored.
    if (held_) {
        return;
    }
    held_ = true;
    pointerId_ = event.pointerId;
    steer(event.position);
}

void Joystick::onPointerDrag(const PointerEvent& event) {
    if (held_ && event.pointerId == pointerId_) {
        steer(event.position);
    }
}

void Joystick::onPointerUp(const PointerEvent& event) {
    if (held_ && event.pointerId == pointerId_) {
        release();
    }
}

void Joystick::onDisable() {
    // Without this, a stick disabled while held would keep its last direction, and held_ would
    // turn the next finger away.
    release();
}

void Joystick::steer(Vec2 screenPoint) {
    const RectTransform* area = getComponent<RectTransform>();
    Vec2 local{0.0f};
    if (!area || !area->screenPointToLocalPoint(screenPoint, local)) {
        return;
    }
    const UiRect bounds = area->rect();
    const Vec2 radius = bounds.size * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) {
        return;
    }
    // Each axis is measured against its own half size: on a stick 200 wide, 50 units right of the
    // centre reads as 0.5.
    Vec2 offset = (local - bounds.center()) / radius;
    const float length = glm::length(offset);
    if (length > 1.0f) {
        offset /= length;
    }
    // The dead zone silences only the input; the handle below still follows the finger.
    input_ = length < deadZone_ ? Vec2(0.0f) : offset;
    if (RectTransform* handle = handle_.get()) {
        handle->setAnchoredPosition(offset * radius * handleRange_);
    }
}

void Joystick::release() {
    held_ = false;
    input_ = Vec2(0.0f);
    if (RectTransform* handle = handle_.get()) {
        handle->setAnchoredPosition(Vec2(0.0f));
    }
}

}  // namespace engine
