#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Turns SDL's keyboard, mouse, touch and game controller events into the
// calls on Input that tests make directly:
//   keys            pressKey / releaseKey, by physical position (scancode)
//   mouse           pointer -1, left button down to up, with its moves between
//   touch fingers   pointers 0, 1, ... (the lowest free id while a finger is down)
//   game pad        left stick -> setStick, right stick -> setLookStick, buttons
//                   and triggers -> pressPadButton / releasePadButton; pads are
//                   opened as they are plugged in, and one pulled out lets go
//   text            feedText / feedComposition; SDL's text input follows
//                   startTextInput / stopTextInput of Input
// Events SDL makes up from the other kind (a mouse from a touch, a touch
// from the mouse) are ignored, so nothing arrives twice.
class SdlInput {
public:
    // Installs the open pads as Input's rumble motor.
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // `windowSize` in SDL's screen points (mouse coordinates), `drawableSize`
    // in pixels (what the interface lays out on).
    void handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize);
    // Lets go of every key, pointer and stick (the window lost focus: the
    // releases would go to another window).
    void releaseAll();

    size_t openControllers() const { return controllers_.size(); }

private:
    static constexpr size_t kMaxFingers = 10;
    struct Controller {
        SDL_JoystickID id = -1;
        SDL_GameController* controller = nullptr;
    };

    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event, glm::ivec2 drawableSize);
    // A press or release of a mouse button; only the left and the right count.
    void mouseButton(uint8_t sdlButton, bool down, Vec2 position);
    void pointer(int32_t id, PointerInput::Phase phase, Vec2 position);
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);
    void padAxis(const SDL_ControllerAxisEvent& event);
    void padButton(PadButton button, bool down);
    // Lets go of both sticks and every pad button.
    void releasePad();
    // Every open pad that has motors shakes; the others ignore it.
    void rumble(float strength, float seconds);

    Input& input_;
    // Whether the left and the right button are held (pointers -1 and -2).
    std::array<bool, 2> mouseButtonsDown_{};
    Vec2 mousePosition_{0.0f};
    std::array<std::optional<SDL_FingerID>, kMaxFingers> fingers_{};
    std::array<Vec2, kMaxFingers> fingerPositions_{};
    std::vector<Controller> controllers_;
    Vec2 stick_{0.0f};
    Vec2 lookStick_{0.0f};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padDown_{};
};

// The game's pad button for an SDL controller button, if the game reads it.
std::optional<PadButton> padButtonFromSdl(Uint8 button);

// The game's key for an SDL scancode, if the game reads that key.
std::optional<Key> keyFromScancode(SDL_Scancode scancode);

}  // namespace engine
