#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>

#include "engine/input/SdlInput.h"

namespace testing_support {

// SDL's virtual game pad, plugged in for a test: a standard pad that SDL's
// game-controller mapping knows, whose sticks, triggers and buttons the
// test moves and whose events reach the game through a real SdlInput.
class VirtualPad {
public:
    // Starts SDL's game controller layer and plugs the pad in; `input`
    // opens it with the first delivery.
    explicit VirtualPad(engine::Input& input);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    // A stick's axis, -32768..32767; SDL's y points down.
    void setAxis(SDL_GameControllerAxis axis, Sint16 value);
    // A trigger pulled `fraction` of the way, 0 at rest to 1.
    void pullTrigger(SDL_GameControllerAxis trigger, float fraction);
    void setButton(SDL_GameControllerButton button, bool down);
    // Presses `button` and lets it go, running `frame` after each.
    template <class Frame>
    void tap(SDL_GameControllerButton button, Frame frame) {
        setButton(button, true);
        frame();
        setButton(button, false);
        frame();
    }
    // Pulls the pad out.
    void unplug();
    // Hands SDL's pending events to the SdlInput, as the app's loop does.
    void deliver();

    engine::SdlInput& sdl() { return sdl_; }

private:
    bool started_ = false;
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    engine::SdlInput sdl_;
};

}  // namespace testing_support
