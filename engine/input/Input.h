#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

namespace engine {

// Keys, the virtual axes "Horizontal" and "Vertical", and pointers. The app
// feeds it from the platform's events and tests feed it directly, in both
// cases between frames; game code reads it during the frame.
class Input {
public:
    // Feeding
    void pressKey(Key key);
    void releaseKey(Key key);
    // The game pad's left stick, each axis -1..1 (+y is up).
    void setStick(const Vec2& stick) { stick_ = stick; }
    void feedPointer(const PointerInput& input) { pointerInputs_.push_back(input); }
    // Text typed (UTF-8), as the platform composes it from keys or a
    // phone's keyboard; only fed while text input is wanted.
    void feedText(std::string_view text) { typed_ += text; }

    // Reading
    // While a field takes text, the keys typed into it are the field's: only
    // those that edit text (Backspace, Delete, Return) read as held
    // or gone down, and the key axes come to rest.
    bool isKeyDown(Key key) const { return readable(key) && held_.test(index(key)); }
    // True in the frame in which the key went down.
    bool wentDown(Key key) const { return readable(key) && wentDown_.test(index(key)); }
    // "Horizontal" (A/D, Left/Right, stick x) or "Vertical" (S/W, Down/Up,
    // stick y), -1..1. Keys ramp up and back smoothly; the stick is direct.
    // Unknown names read 0.
    float axis(std::string_view name) const;
    // The pointer changes fed since the last frame, in order.
    const std::vector<PointerInput>& pointerInputs() const { return pointerInputs_; }
    // The text typed since the last frame.
    const std::string& typedText() const { return typed_; }

    // Whether a field takes text: the platform's input opens its text input
    // (a phone's keyboard) while it is set.
    void setTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    bool textInputWanted() const { return textInputWanted_; }

    // Output: shakes the game pad, `strength` 0..1, for `seconds`. The
    // platform's input installs the motor; without one (headless, or no
    // pad that rumbles) the request only counts.
    using RumbleMotor = std::function<void(float strength, float seconds)>;
    void rumble(float strength, float seconds);
    void setRumbleMotor(RumbleMotor motor) { rumbleMotor_ = std::move(motor); }
    // Requests made since the start, for tests.
    size_t rumbleRequests() const { return rumbleRequests_; }

    // The engine's frame calls these.
    void beginFrame(float unscaledSeconds);
    void endFrame();

private:
    static size_t index(Key key) { return static_cast<size_t>(key); }
    bool readable(Key key) const {
        return !textInputWanted_ || key == Key::Backspace || key == Key::Delete ||
               key == Key::Return;
    }
    float keyTarget(Key negativeA, Key negativeB, Key positiveA, Key positiveB) const;

    std::bitset<static_cast<size_t>(Key::Count)> held_;
    std::bitset<static_cast<size_t>(Key::Count)> wentDown_;
    std::bitset<static_cast<size_t>(Key::Count)> pressedSinceFrame_;
    Vec2 stick_{0.0f};
    Vec2 keyAxes_{0.0f};
    std::vector<PointerInput> pointerInputs_;
    std::string typed_;
    bool textInputWanted_ = false;
    RumbleMotor rumbleMotor_;
    size_t rumbleRequests_ = 0;
};

}  // namespace engine
