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
#include "engine/input/PadButton.h"
#include "engine/input/PointerEvent.h"

namespace engine {

// Keys, the game pad, the virtual axes "Horizontal" and "Vertical", and pointers. The app
// feeds it from the platform's events and tests feed it directly, in both
// cases between frames; game code reads it during the frame.
class Input {
public:
    // Feeding
    void pressKey(Key key);
    void releaseKey(Key key);
    // The game pad's left stick, each axis -1..1 (+y is up).
    void setStick(const Vec2& stick) { stick_ = stick; }
    // The game pad's right stick, each axis -1..1 (+y is up).
    void setLookStick(const Vec2& stick) { lookStick_ = stick; }
    // While typing, a pad's A takes the text as Return does, its B leaves
    // the text as Escape does, and its other buttons reach nothing.
    void pressPadButton(PadButton button);
    void releasePadButton(PadButton button);
    void feedPointer(const PointerInput& input) { pointerInputs_.push_back(input); }

    // Reading
    bool isKeyDown(Key key) const { return held_.test(index(key)); }
    // True in the frame in which the key went down.
    bool wentDown(Key key) const { return wentDown_.test(index(key)); }
    bool isPadButtonDown(PadButton button) const { return padHeld_.test(index(button)); }
    // True in the frame in which the pad's button went down.
    bool padButtonWentDown(PadButton button) const { return padWentDown_.test(index(button)); }
    // The right stick past its dead zone, -1..1 each way; 0 inside it.
    Vec2 lookStick() const;
    // "Horizontal" (A/D, Left/Right, stick x) or "Vertical" (S/W, Down/Up,
    // stick y), -1..1. Keys ramp up and back smoothly; the stick is direct.
    // Unknown names read 0.
    float axis(std::string_view name) const;
    // The pointer changes fed since the last frame, in order.
    const std::vector<PointerInput>& pointerInputs() const { return pointerInputs_; }

    // Output: shakes the game pad, `strength` 0..1, for `seconds`. The
    // platform's input installs the motor; without one (headless, or no
    // pad that rumbles) the request only counts.
    using RumbleMotor = std::function<void(float strength, float seconds)>;
    void rumble(float strength, float seconds);
    void setRumbleMotor(RumbleMotor motor) { rumbleMotor_ = std::move(motor); }
    // Requests made since the start, for tests.
    size_t rumbleRequests() const { return rumbleRequests_; }

    // Typing. While it is on, pressed keys reach only the text being edited
    // (typingKeyWentDown), not the game: a player typing "wasd" walks nowhere.
    // Starting lets go of every held key. The platform's text input (its
    // IME, a phone's keyboard) follows through the switch.
    void startTextInput();
    void stopTextInput();
    bool textInputActive() const { return typing_; }
    using TextInputSwitch = std::function<void(bool on)>;
    void setTextInputSwitch(TextInputSwitch textInputSwitch) {
        textInputSwitch_ = std::move(textInputSwitch);
    }
    // Feeding: text committed by the keyboard or the IME (UTF-8), and the
    // IME's composition still being made ("" when there is none).
    void feedText(std::string_view text) { pendingText_ += text; }
    void feedComposition(std::string_view composition) { composition_ = composition; }
    // Reading: the text committed since the last frame, and the composition now.
    const std::string& typedText() const { return typedText_; }
    const std::string& composition() const { return composition_; }
    // True in the frame in which the key went down while typing.
    bool typingKeyWentDown(Key key) const { return typingWentDown_.test(index(key)); }

    // The engine's frame calls these.
    void beginFrame(float unscaledSeconds);
    void endFrame();

private:
    static size_t index(Key key) { return static_cast<size_t>(key); }
    static size_t index(PadButton button) { return static_cast<size_t>(button); }
    float keyTarget(Key negativeA, Key negativeB, Key positiveA, Key positiveB) const;

    std::bitset<static_cast<size_t>(Key::Count)> held_;
    std::bitset<static_cast<size_t>(Key::Count)> wentDown_;
    std::bitset<static_cast<size_t>(Key::Count)> pressedSinceFrame_;
    std::bitset<static_cast<size_t>(Key::Count)> typingWentDown_;
    std::bitset<static_cast<size_t>(Key::Count)> typingPressedSinceFrame_;
    std::bitset<static_cast<size_t>(PadButton::Count)> padHeld_;
    std::bitset<static_cast<size_t>(PadButton::Count)> padWentDown_;
    std::bitset<static_cast<size_t>(PadButton::Count)> padPressedSinceFrame_;
    bool typing_ = false;
    TextInputSwitch textInputSwitch_;
    std::string pendingText_;
    std::string typedText_;
    std::string composition_;
    Vec2 stick_{0.0f};
    Vec2 lookStick_{0.0f};
    Vec2 keyAxes_{0.0f};
    std::vector<PointerInput> pointerInputs_;
    RumbleMotor rumbleMotor_;
    size_t rumbleRequests_ = 0;
};

}  // namespace engine
