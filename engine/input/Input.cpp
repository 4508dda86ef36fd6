/*
 * Gathers key, pad, text and pointer events between frames and turns them into state that holds
 * still for one frame. Presses and typed text collect in pending sets, which beginFrame moves into
 * the sets that game code reads and endFrame empties. Held keys, sticks and the composition carry
 * over from frame to frame. While typing is on, presses go to a separate pair of sets, so the held
 * sets stay empty and the key axes ramp back to rest.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keys move an axis at this many units a second, towards the pressed
// direction or back to rest; pressing the opposite way snaps through zero.
constexpr float kKeyAxisSpeed = 3.0f;
// Stick values inside this are noise.
constexpr float kStickDeadZone = 0.19f;

float approach(float value, float target, float step) {
    // From -0.6 towards 1 with a step of 0.05, the value restarts at 0 and gives 0.05. A target of
    // 0 never snaps, so a released key eases out.
    if ((target > 0.0f && value < 0.0f) || (target < 0.0f && value > 0.0f)) {
        value = 0.0f;
    }
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

float stickValue(float raw) {
    // The range is not rescaled past the dead zone: 0.18 reads 0, but 0.19 reads 0.19.
    return std::abs(raw) < kStickDeadZone ? 0.0f : std::clamp(raw, -1.0f, 1.0f);
}

}  // namespace

void Input::rumble(float strength, float seconds) {
    ++rumbleRequests_;
    if (rumbleMotor_) {
        rumbleMotor_(std::clamp(strength, 0.0f, 1.0f), std::max(seconds, 0.0f));
    }
}

void Input::pressKey(Key key) {
    if (typing_) {
        typingPressedSinceFrame_.set(index(key));
        return;
    }
    // A repeated press of a key still held is not a new press. The typing branch above has no such
    // test, so repeats count there.
    if (!held_.test(index(key))) {
        pressedSinceFrame_.set(index(key));
    }
    held_.set(index(key));
}

void Input::releaseKey(Key key) {
    held_.reset(index(key));
}

void Input::pressPadButton(PadButton button) {
    if (typing_) {
        if (button == PadButton::A) {
            typingPressedSinceFrame_.set(index(Key::Return));
        } else if (button == PadButton::B) {
            typingPressedSinceFrame_.set(index(Key::Escape));
        }
        return;
    }
    if (!padHeld_.test(index(button))) {
        padPressedSinceFrame_.set(index(button));
    }
    padHeld_.set(index(button));
}

void Input::releasePadButton(PadButton button) {
    padHeld_.reset(index(button));
}

Vec2 Input::lookStick() const {
    return {stickValue(lookStick_.x), stickValue(lookStick_.y)};
}

void Input::startTextInput() {
    if (typing_) {
        return;
    }
    typing_ = true;
    // What the game saw held would stay held: its release goes to the text.
    held_.reset();
    pressedSinceFrame_.reset();
    padHeld_.reset();
    padPressedSinceFrame_.reset();
    if (textInputSwitch_) {
        textInputSwitch_(true);
    }
}

void Input::stopTextInput() {
    if (!typing_) {
        return;
    }
    typing_ = false;
    typingPressedSinceFrame_.reset();
    pendingText_.clear();
    composition_.clear();
    if (textInputSwitch_) {
        textInputSwitch_(false);
    }
}

float Input::axis(std::string_view name) const {
    float keys;
    float stick;
    if (name == "Horizontal") {
        keys = keyAxes_.x;
        stick = stickValue(stick_.x);
    } else if (name == "Vertical") {
        keys = keyAxes_.y;
        stick = stickValue(stick_.y);
    } else {
        return 0.0f;
    }
    // The larger deflection wins and the two are never added: keys at 0.5 and stick at -0.7 give
    // -0.7.
    return std::abs(stick) > std::abs(keys) ? stick : keys;
}

float Input::keyTarget(Key negativeA, Key negativeB, Key positiveA, Key positiveB) const {
    const bool negative = isKeyDown(negativeA) || isKeyDown(negativeB);
    const bool positive = isKeyDown(positiveA) || isKeyDown(positiveB);
    // Opposite keys held together cancel to 0.
    return static_cast<float>(positive) - static_cast<float>(negative);
}

void Input::beginFrame(float unscaledSeconds) {
    // A key pressed and released between two frames still went down once.
    wentDown_ = pressedSinceFrame_;
    pressedSinceFrame_.reset();
    padWentDown_ = padPressedSinceFrame_;
    padPressedSinceFrame_.reset();
    typingWentDown_ = typingPressedSinceFrame_;
    typingPressedSinceFrame_.reset();
    typedText_ = std::move(pendingText_);
    // A moved-from string has unspecified contents, so it is cleared before more text is appended.
    pendingText_.clear();
    const float step = kKeyAxisSpeed * unscaledSeconds;
    keyAxes_.x = approach(keyAxes_.x, keyTarget(Key::A, Key::Left, Key::D, Key::Right), step);
    keyAxes_.y = approach(keyAxes_.y, keyTarget(Key::S, Key::Down, Key::W, Key::Up), step);
}

void Input::endFrame() {
    wentDown_.reset();
    padWentDown_.reset();
    typingWentDown_.reset();
    typedText_.clear();
    // Pointer inputs have no pending list, so one fed during the frame is dropped here, while a
    // key press waits for the next beginFrame.
    pointerInputs_.clear();
}

}  // namespace engine
