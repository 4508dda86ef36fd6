/*
 * Turns one finger or key action into input events spread over successive frames. The static
 * makers fix the kind, points and length; feed() then runs once a frame, counting its own calls,
 * and sends the event due. Its caller must drop the gesture once feed() returns true, since a
 * further call would send the release again. The text functions only serve logging.
 */
#include "app/monkey/Gesture.h"

#include <array>
#include <cmath>

#include "engine/input/Input.h"

namespace app {
namespace {

using Phase = engine::PointerInput::Phase;

// Rounds to the nearest integer, halves away from zero: 2.5 gives "3", -2.5 gives "-3".
std::string whole(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace

Gesture Gesture::tap(int32_t pointerId, engine::Vec2 point) {
    return {Kind::Tap, pointerId, point, point, 1};
}

Gesture Gesture::hold(int32_t pointerId, engine::Vec2 point, int frames) {
    return {Kind::Hold, pointerId, point, point, frames};
}

Gesture Gesture::drag(int32_t pointerId, engine::Vec2 from, engine::Vec2 to, int frames) {
    return {Kind::Drag, pointerId, from, to, frames};
}

Gesture Gesture::key(engine::Key key, int frames) {
    Gesture gesture(Kind::Key, 0, engine::Vec2(0.0f), engine::Vec2(0.0f), frames);
    gesture.key_ = key;
    return gesture;
}

bool Gesture::feed(engine::Input& input) {
    // The first call sees frame 0 and the release comes on call frames_ + 1: a key held for 3
    // frames goes down on call 1 and up on call 4.
    const int frame = elapsed_++;
    if (kind_ == Kind::Key) {
        if (frame == 0) {
            input.pressKey(key_);
        } else if (frame >= frames_) {
            input.releaseKey(key_);
            return true;
        }
        return false;
    }
    if (frame == 0) {
        input.feedPointer({pointerId_, Phase::Down, from_});
        return false;
    }
    // The constructor raises frames_ to at least 1, so this never divides by zero. Halfway through
    // a 30-frame drag, frame 15 gives 0.5.
    const float progress = static_cast<float>(frame) / static_cast<float>(frames_);
    const engine::Vec2 at = from_ + (to_ - from_) * std::min(progress, 1.0f);
    // The up event itself carries the end point, so a drag sends no separate move there.
    if (frame >= frames_) {
        input.feedPointer({pointerId_, Phase::Up, at});
        return true;
    }
    if (kind_ == Kind::Drag) {
        input.feedPointer({pointerId_, Phase::Move, at});
    }
    return false;
}

std::string Gesture::describe() const {
    switch (kind_) {
        case Kind::Tap:
            return "tap";
        case Kind::Hold:
            return "hold " + std::to_string(frames_);
        case Kind::Drag:
            return "drag " + std::to_string(frames_) + " by (" + whole(to_.x - from_.x) + ", " +
                   whole(to_.y - from_.y) + ")";
        case Kind::Key:
            return "key " + keyName(key_) + " for " + std::to_string(frames_);
    }
    return {};
}

std::string keyName(engine::Key key) {
    using engine::Key;
    const auto index = static_cast<int32_t>(key);
    if (key >= Key::A && key <= Key::Z) {
        return std::string(1, static_cast<char>('A' + index - static_cast<int32_t>(Key::A)));
    }
    if (key >= Key::Digit0 && key <= Key::Digit9) {
        return std::to_string(index - static_cast<int32_t>(Key::Digit0));
    }
    if (key >= Key::F1 && key <= Key::F12) {
        return "F" + std::to_string(index - static_cast<int32_t>(Key::F1) + 1);
    }
    // Left to RightControl, in the order of the enum.
    constexpr std::array kOthers{"Left",      "Right",      "Up",          "Down",        "Space",
                                 "Return",    "Escape",     "Backspace",   "Tab",         "Delete",
                                 "LeftShift", "RightShift", "LeftControl", "RightControl"};
    // A key before Left gives a negative difference, which wraps to a huge size_t and so yields
    // "?".
    const auto other = static_cast<size_t>(index - static_cast<int32_t>(Key::Left));
    return other < kOthers.size() ? kOthers[other] : "?";
}

}  // namespace app
