/*
 * Feeds SDL's events into Input, keeping enough state of its own to drop repeats and to let go of
 * what is still held. Mouse and finger events are turned into pixels from the lower left and go
 * out through pointer, which notes the last position so that releaseAll can lift a pointer where
 * it was last seen. Pads come and go with their connection events and share one set of stick and
 * button state. The constructor installs callbacks in Input, one of which reaches back into this
 * object, so Input must outlive it and the destructor takes them out again.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL's axes run from -32768 to 32767, so the negative end divides to slightly beyond -1; padAxis
// clamps that before Input sees it.
constexpr float kStickRange = 32767.0f;
// A trigger pulled past half-way is pressed.
constexpr Sint16 kTriggerPressed = 16384;

// The pointer of each tracked mouse button: 0 the left, 1 the right.
int32_t mousePointerId(size_t button) {
    return button == 0 ? kMousePointerId : kRightMousePointerId;
}

}  // namespace

// The three ranges are mapped by offset, so Key must keep A to Z, Digit1 to Digit9 and F1 to F12
// consecutive and in SDL's order: SDL_SCANCODE_C lies 2 after SDL_SCANCODE_A and becomes the Key 2
// after Key::A. Inserting a Key inside one of these runs would shift those behind it.
std::optional<Key> keyFromScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    }
    // SDL numbers the digit row 1 to 9, then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
    }
    // Digit0 needs its own case, since SDL places it after 9 and the offset from Digit1 would not
    // reach it.
    switch (scancode) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        default:
            return std::nullopt;
    }
}

// The triggers have no case here because SDL reports them as axes; padAxis turns them into
// buttons. A button without a counterpart, such as Guide, gives nullopt and handle drops it.
std::optional<PadButton> padButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// The motor callback captures this object's address, which is why the class cannot be copied and
// why the destructor replaces the callback.
SdlInput::SdlInput(Input& input) : input_(input) {
    input_.setRumbleMotor([this](float strength, float seconds) { rumble(strength, seconds); });
    input_.setTextInputSwitch([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
    // SDL starts with text input on at desktop: it waits for a text field.
    if (!input_.textInputActive()) {
        SDL_StopTextInput();
    }
}

// Strength must lie within 0 to 1, as a larger or negative product would not fit the motor's 16
// bits. Both motors get the same value: strength 0.5 for 0.25 seconds gives 32767 for 250
// milliseconds.
void SdlInput::rumble(float strength, float seconds) {
    const auto motor = static_cast<Uint16>(strength * 0xFFFF);
    const auto milliseconds = static_cast<Uint32>(seconds * 1000.0f);
    for (const Controller& controller : controllers_) {
        // A pad without motors answers -1: nothing to do for it.
        SDL_GameControllerRumble(controller.controller, motor, motor, milliseconds);
    }
}

// Input lets go of the motor callback first, so that no rumble can reach a closed pad. This must
// run while SDL's game controller subsystem is still up.
SdlInput::~SdlInput() {
    input_.setRumbleMotor({});
    input_.setTextInputSwitch({});
    for (const Controller& controller : controllers_) {
        SDL_GameControllerClose(controller.controller);
    }
}

void SdlInput::handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // A window size of zero is raised to 1 so that the scale never divides by zero.
    const Vec2 points = glm::max(Vec2(windowSize), Vec2(1.0f));
    const Vec2 scale = Vec2(drawableSize) / points;
    // SDL's mouse has its origin at the upper left, in screen points; ours is
    // at the lower left, in pixels, at the centre of the pixel.
    auto mouseAt = [&](int x, int y) {
        // With a window of 800 x 600 points and a drawable of 1600 x 1200 pixels the scale is 2,
        // and the mouse at (10, 20) becomes (10.5 * 2, 579.5 * 2) = (21, 1159).
        return Vec2((static_cast<float>(x) + 0.5f) * scale.x,
                    (points.y - static_cast<float>(y) - 0.5f) * scale.y);
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input_.feedText(event.text.text);
            input_.feedComposition("");
            break;
        case SDL_TEXTEDITING:
            input_.feedComposition(event.edit.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                mouseButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN,
                            mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const Vec2 at = mouseAt(event.motion.x, event.motion.y);
                // A move is sent once for each held button, under that button's own pointer id;
                // with no button down, the mouse moves unreported and mousePosition_ stays as it
                // was.
                for (size_t button = 0; button < mouseButtonsDown_.size(); ++button) {
                    if (mouseButtonsDown_[button]) {
                        pointer(mousePointerId(button), PointerInput::Phase::Move, at);
                    }
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                handleFinger(event.tfinger, drawableSize);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index when a pad is added but an instance id when one is removed,
            // hence the different parameters of openController and closeController.
            openController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(event.caxis);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<PadButton> button = padButtonFromSdl(event.cbutton.button)) {
                padButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        default:
            break;
    }
}

// An event carries a single axis, so stick_ and lookStick_ keep the other one between events.
// Triggers return early through padButton and leave the sticks alone.
void SdlInput::padAxis(const SDL_ControllerAxisEvent& event) {
    const float value = static_cast<float>(event.value) / kStickRange;
    // SDL's sticks point down for positive values; ours up.
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            stick_.x = value;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            stick_.y = -value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            lookStick_.x = value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            lookStick_.y = -value;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            padButton(PadButton::LeftTrigger, event.value >= kTriggerPressed);
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            padButton(PadButton::RightTrigger, event.value >= kTriggerPressed);
            return;
        default:
            return;
    }
    // The stored values stay unclamped. A stick pushed fully up reads -32768, which is negated to
    // just over 1 and cut to 1 here.
    input_.setStick(glm::clamp(stick_, Vec2(-1.0f), Vec2(1.0f)));
    input_.setLookStick(glm::clamp(lookStick_, Vec2(-1.0f), Vec2(1.0f)));
}

// Filters buttons and triggers alike against padDown_, so Input hears of changes alone. The button
// indexes that array and must therefore be below PadButton::Count.
void SdlInput::padButton(PadButton button, bool down) {
    bool& held = padDown_[static_cast<size_t>(button)];
    // A trigger moving while pulled is no second press.
    if (held == down) {
        return;
    }
    held = down;
    down ? input_.pressPadButton(button) : input_.releasePadButton(button);
}

// Going through padButton sends a release just for what is held. A trigger still pulled afterwards
// counts as a new press at its next axis event, because its held state has been cleared.
void SdlInput::releasePad() {
    for (size_t i = 0; i < padDown_.size(); ++i) {
        padButton(static_cast<PadButton>(i), false);
    }
    stick_ = Vec2(0.0f);
    lookStick_ = Vec2(0.0f);
    input_.setStick(stick_);
    input_.setLookStick(lookStick_);
}

void SdlInput::handleKey(const SDL_KeyboardEvent& event) {
    // SDL repeats the key-down event while a key is held; those repeats must not count as new
    // presses.
    if (event.repeat) {
        return;
    }
    const std::optional<Key> key = keyFromScancode(event.keysym.scancode);
    if (!key) {
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        input_.pressKey(*key);
    } else {
        input_.releaseKey(*key);
    }
}

// SDL gives finger positions as shares of the window from the upper left, so they scale straight
// to pixels: (0.25, 0.2) on a 1000 x 500 drawable becomes (250, 400).
void SdlInput::handleFinger(const SDL_TouchFingerEvent& event, glm::ivec2 drawableSize) {
    const Vec2 position{event.x * static_cast<float>(drawableSize.x),
                        (1.0f - event.y) * static_cast<float>(drawableSize.y)};
    // A finger's index in fingers_ is its pointer id, so it keeps that id until it lifts. If
    // fingers 0 and 1 are down and 0 lifts, the next one to land becomes 0 while 1 stays 1.
    auto slot = std::find(fingers_.begin(), fingers_.end(), event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (slot != fingers_.end()) {
            return;
        }
        slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
        if (slot == fingers_.end()) {
            // More fingers than any hand has: the extra ones are ignored.
            return;
        }
        *slot = event.fingerId;
        pointer(static_cast<int32_t>(slot - fingers_.begin()), PointerInput::Phase::Down, position);
        return;
    }
    // Moves and lifts of a finger without a slot end here: one that found no room, or one that
    // releaseAll has already let go.
    if (slot == fingers_.end()) {
        return;
    }
    const auto id = static_cast<int32_t>(slot - fingers_.begin());
    if (event.type == SDL_FINGERUP) {
        slot->reset();
        pointer(id, PointerInput::Phase::Up, position);
    } else {
        pointer(id, PointerInput::Phase::Move, position);
    }
}

// A state that does not change sends nothing, so the button-up that SDL may deliver after
// releaseAll does not lift the pointer twice.
void SdlInput::mouseButton(uint8_t sdlButton, bool down, Vec2 position) {
    if (sdlButton != SDL_BUTTON_LEFT && sdlButton != SDL_BUTTON_RIGHT) {
        return;
    }
    const size_t button = sdlButton == SDL_BUTTON_LEFT ? 0 : 1;
    if (mouseButtonsDown_[button] == down) {
        return;
    }
    mouseButtonsDown_[button] = down;
    pointer(mousePointerId(button), down ? PointerInput::Phase::Down : PointerInput::Phase::Up,
            position);
}

// Both mouse pointers have negative ids and share one position, as there is one cursor. Other ids
// index fingerPositions_ and must be below kMaxFingers, which holds because they come from a slot
// in fingers_.
void SdlInput::pointer(int32_t id, PointerInput::Phase phase, Vec2 position) {
    if (id < 0) {
        mousePosition_ = position;
    } else {
        fingerPositions_[static_cast<size_t>(id)] = position;
    }
    input_.feedPointer({.pointerId = id, .phase = phase, .position = position});
}

void SdlInput::releaseAll() {
    // Key state is not tracked in this class, so a release goes out for each Key, held or not.
    for (int32_t k = 0; k < static_cast<int32_t>(Key::Count); ++k) {
        input_.releaseKey(static_cast<Key>(k));
    }
    for (size_t button = 0; button < mouseButtonsDown_.size(); ++button) {
        if (mouseButtonsDown_[button]) {
            mouseButtonsDown_[button] = false;
            pointer(mousePointerId(button), PointerInput::Phase::Up, mousePosition_);
        }
    }
    for (size_t i = 0; i < kMaxFingers; ++i) {
        // The finger may still be on the screen, but with its slot emptied it stays silent until
        // it touches down again.
        if (fingers_[i]) {
            fingers_[i].reset();
            pointer(static_cast<int32_t>(i), PointerInput::Phase::Up, fingerPositions_[i]);
        }
    }
    releasePad();
}

void SdlInput::openController(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad reported twice keeps a single entry; opening it again would raise SDL's reference
    // count, which the one close in closeController would not bring back to zero.
    if (std::any_of(controllers_.begin(), controllers_.end(),
                    [id](const Controller& c) { return c.id == id; })) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::warning(std::string("cannot open the game pad: ") + SDL_GetError());
        return;
    }
    controllers_.push_back({id, controller});
    const char* name = SDL_GameControllerName(controller);
    Log::info(std::string("game pad connected: ") + (name ? name : "unnamed"));
}

void SdlInput::closeController(SDL_JoystickID id) {
    const auto found = std::find_if(controllers_.begin(), controllers_.end(),
                                    [id](const Controller& c) { return c.id == id; });
    // A pad that never opened has no entry, so its removal leaves the shared pad state untouched.
    if (found == controllers_.end()) {
        return;
    }
    // The handle is closed before the erase, which invalidates found.
    SDL_GameControllerClose(found->controller);
    controllers_.erase(found);
    Log::info("game pad disconnected");
    // A pad pulled out mid-push must not leave the character walking or firing.
    releasePad();
}

}  // namespace engine
