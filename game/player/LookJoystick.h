#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A look pad: a finger dragged over it turns into look input, and the fire
// and placement-gun buttons lying on it follow the finger and report their
// press and release. With no finger on it, a game pad's right stick looks.
class LookJoystick : public engine::Component, public engine::PointerHandler {
public:
    // The buttons lying on the pad; either may be absent.
    engine::Handle<engine::RectTransform> shoot_Btn;
    engine::Handle<engine::RectTransform> gravy_Btn;
    // Raised when the fire or placement button goes down or up.
    engine::Signal<> shootDownEvent;
    engine::Signal<> shootUpEvent;
    engine::Signal<> gravyDownEvent;
    engine::Signal<> gravyUpEvent;

    // This frame's look input.
    float Horizontal() const;
    float vertical() const;
    // The pointer the pad follows while one is down on it.
    std::optional<int32_t> holdingPointer() const;
    // The buttons' resting points become where they lie now: after a player
    // has moved them.
    void RestButtonsWhereTheyLie();

protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onPointerLeave(const engine::PointerEvent& event) override;

private:
    // Touch up and the touch leaving the pad end a hold alike.
    void lift(int32_t pointerId);
    // The finger's point in the pad's rectangle; (0, 0) when it cannot be had.
    engine::Vec2 pointOnPad(engine::Vec2 screenPoint) const;
    // Puts a button at the finger while it follows, else at its resting point.
    void placeButton(const engine::Handle<engine::RectTransform>& button, bool follow,
                     engine::Vec2 restingPoint) const;

    // The screen point up to which movement has become input.
    engine::Vec2 delta{0.0f};
    // The finger's latest screen point.
    engine::Vec2 touch{0.0f};
    // Length at most 1.
    engine::Vec2 input{0.0f};
    // The buttons' resting anchored positions.
    engine::Vec2 shootPoint{0.0f};
    engine::Vec2 gravyPoint{0.0f};
    engine::Handle<engine::RectTransform> baseRect;
    engine::Handle<engine::Canvas> canvas;
    // The canvas's camera when it draws through one.
    engine::Handle<engine::Camera> camera;
    bool shoot_follow = false;
    bool gravy_follow = false;
    bool drag = false;
    bool touched = false;
    int32_t pointer_Id = 0;
};

}  // namespace game
