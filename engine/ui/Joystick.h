#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The on-screen move stick, fixed in place. A finger that goes down on its
// rectangle steers it: the offset from the centre, measured against half
// the rectangle's size, gives the direction. A small dead zone reads as
// rest, and the direction is at most one long. The handle follows the
// finger within its range; lifting the finger returns both to rest.
class Joystick : public Component, public PointerHandler {
public:
    // Each -1..1; 0 while untouched.
    float horizontal() const { return input_.x; }
    float vertical() const { return input_.y; }
    Vec2 direction() const { return input_; }

    // Offsets shorter than this (0..1 of the range) read as rest.
    float deadZone() const { return deadZone_; }
    void setDeadZone(float deadZone);
    // How far the handle travels, as a part of half the rectangle's size.
    float handleRange() const { return handleRange_; }
    void setHandleRange(float range);
    // The knob that follows the finger: a child anchored at the stick's
    // centre; optional.
    void setHandle(RectTransform* handle) { handle_ = handle; }

    uint8_t handledPointerEvents() const override {
        return kPointerDown | kPointerDrag | kPointerUp;
    }

protected:
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;

private:
    void steer(Vec2 screenPoint);
    void release();

    Vec2 input_{0.0f};
    float deadZone_ = 0.1f;
    float handleRange_ = 1.0f;
    Handle<RectTransform> handle_;
    bool held_ = false;
    int32_t pointerId_ = 0;
};

}  // namespace engine
