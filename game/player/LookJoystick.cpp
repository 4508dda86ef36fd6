/*
 * Turns one finger's movement over the pad into look input, with a game pad's right stick when no
 * finger holds it. Pointer events only record state: the press fixes which pointer owns the hold,
 * drags store the latest point, and lift ends the hold. Each frame update converts the movement
 * since the last consumed point into input, then places both buttons, at the finger if the press
 * began on them and at their resting points otherwise.
 */
#include "game/player/LookJoystick.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

// Pixels of finger movement in a frame that make a full look input.
constexpr float kPixelsForFullInput = 10.0f;

}  // namespace

float LookJoystick::Horizontal() const {
    return input.x;
}
float LookJoystick::vertical() const {
    return input.y;
}

// pointer_Id keeps its old value after a lift, so touched decides whether it means anything.
std::optional<int32_t> LookJoystick::holdingPointer() const {
    return touched ? std::optional<int32_t>(pointer_Id) : std::nullopt;
}

// A pad disabled during a hold may miss the release; with touched still set, onPointerDown would
// turn away new presses.
void LookJoystick::onEnable() {
    touched = false;
}

void LookJoystick::start() {
    touched = false;
    baseRect = getComponent<engine::RectTransform>();
    canvas = gameObject().getComponentInParent<engine::Canvas>(true);
    // The interface draws straight onto the screen, never through a camera.
    camera = nullptr;
    RestButtonsWhereTheyLie();
}

// A button following the finger is skipped, since its position is then the finger's. As update
// writes the positions every frame, a button moved elsewhere springs back unless this is called
// after the move.
void LookJoystick::RestButtonsWhereTheyLie() {
    if (const engine::RectTransform* button = shoot_Btn.get(); button && !shoot_follow) {
        shootPoint = button->anchoredPosition();
    }
    if (const engine::RectTransform* button = gravy_Btn.get(); button && !gravy_follow) {
        gravyPoint = button->anchoredPosition();
    }
}

void LookJoystick::onPointerDown(const engine::PointerEvent& event) {
    // The first finger owns the pad until it lifts; further presses are ignored and cannot press
    // the buttons.
    if (touched) {
        return;
    }
    touched = true;
    pointer_Id = event.pointerId;
    const engine::Vec2 p = event.position;
    if (const engine::RectTransform* button = shoot_Btn.get();
        button && button->containsScreenPoint(p)) {
        shoot_follow = true;
        shootDownEvent.raise();
    }
    if (const engine::RectTransform* button = gravy_Btn.get();
        button && button->containsScreenPoint(p)) {
        gravyDownEvent.raise();
        gravy_follow = true;
    }
    // Both points start at the press, so the first frame sees no movement instead of a jump from
    // where the last hold ended.
    delta = p;
    drag = true;
    touch = p;
}

void LookJoystick::onPointerDrag(const engine::PointerEvent& event) {
    // Any finger's drag counts while the pad is held.
    if (touched) {
        drag = true;
        touch = event.position;
    }
}

void LookJoystick::onPointerUp(const engine::PointerEvent& event) {
    lift(event.pointerId);
}

void LookJoystick::onPointerLeave(const engine::PointerEvent& event) {
    lift(event.pointerId);
}

// Only the owning pointer ends the hold. Clearing touched first means that a leave following the
// touch up does nothing, so the up events come once per hold. Both are raised whichever button was
// pressed, even neither, so listeners must accept a release without a press.
void LookJoystick::lift(int32_t pointerId) {
    if (!touched || pointerId != pointer_Id) {
        return;
    }
    touched = false;
    shoot_follow = false;
    gravy_follow = false;
    shootUpEvent.raise();
    gravyUpEvent.raise();
    input = engine::Vec2(0.0f);
}

void LookJoystick::update() {
    if (drag) {
        const engine::Vec2 d = touch - delta;
        const float length = glm::length(d);
        if (length > 1.0f) {
            // Movement up to 10 pixels scales evenly and more is cut to length 1: (3, 4) gives
            // (0.3, 0.4), while (30, 40), of length 50, gives (0.6, 0.8).
            input = length > kPixelsForFullInput ? d / length : d / kPixelsForFullInput;
            delta = touch;
        } else {
            input = d;
            // The starting point is left where it was, so slow movement adds up over later drags
            // until it passes one pixel.
            drag = false;
        }
    } else {
        // No finger turning the view: a game pad's right stick may.
        input = touched ? engine::Vec2(0.0f) : service<engine::Input>().lookStick();
    }
    placeButton(shoot_Btn, shoot_follow, shootPoint);
    placeButton(gravy_Btn, gravy_follow, gravyPoint);
}

engine::Vec2 LookJoystick::pointOnPad(engine::Vec2 screenPoint) const {
    engine::Vec2 local(0.0f);
    const engine::RectTransform* rect = baseRect.get();
    if (!rect || !rect->screenPointToLocalPoint(screenPoint, local)) {
        return engine::Vec2(0.0f);
    }
    return local;
}

void LookJoystick::placeButton(const engine::Handle<engine::RectTransform>& button, bool follow,
                               engine::Vec2 restingPoint) const {
    if (engine::RectTransform* rect = button.get()) {
        rect->setAnchoredPosition(follow ? pointOnPad(touch) : restingPoint);
    }
}

}  // namespace game
