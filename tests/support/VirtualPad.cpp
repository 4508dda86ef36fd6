/*
 * Plugs a virtual pad into SDL and passes what it does on to the SdlInput. Setting an axis or a
 * button changes the raw joystick and then delivers, so the events have been handled by the time
 * the call returns. Unplugging goes the same way.
 */
#include "tests/support/VirtualPad.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// No window: the size only scales pointers, which a pad never makes.
constexpr glm::ivec2 kScreen{1920, 1080};

}  // namespace

VirtualPad::VirtualPad(engine::Input& input) : sdl_(input) {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) {
        ADD_FAILURE() << "no game controller layer: " << SDL_GetError();
        return;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // One raw axis and button for each of SDL's controller values, so the setters can use those
    // values directly as joystick indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    if (device_ < 0) {
        ADD_FAILURE() << "no virtual pad: " << SDL_GetError();
        return;
    }
    // SDL finds a joystick by its instance only once it is open, and the SdlInput opens it while
    // handling this delivery; the lookup below must come after.
    deliver();
    joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
    if (!joystick_ || !SDL_IsGameController(device_)) {
        ADD_FAILURE() << "the virtual pad has no game controller mapping";
    }
}

VirtualPad::~VirtualPad() {
    // The pad is detached while SDL's controller layer is still running.
    unplug();
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void VirtualPad::setAxis(SDL_GameControllerAxis axis, Sint16 value) {
    if (joystick_) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }
    deliver();
}

// 0 gives -32768, 0.5 gives 0 and 1 gives 32767; a fraction outside 0 to 1 would leave the range
// of Sint16.
void VirtualPad::pullTrigger(SDL_GameControllerAxis trigger, float fraction) {
    // The mapping reads a trigger's whole raw range, rest at its low end.
    setAxis(trigger, static_cast<Sint16>(-32768.0f + fraction * 65535.0f));
}

void VirtualPad::setButton(SDL_GameControllerButton button, bool down) {
    if (joystick_) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    deliver();
}

void VirtualPad::unplug() {
    if (device_ < 0) {
        return;
    }
    SDL_JoystickDetachVirtual(device_);
    // Cleared so that a second unplug, such as the destructor's, returns early and later setters
    // leave the joystick alone.
    device_ = -1;
    joystick_ = nullptr;
    deliver();
}

void VirtualPad::deliver() {
    // Takes the virtual pad's new state into SDL, which queues the events that the loop then
    // drains.
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        sdl_.handle(event, kScreen, kScreen);
    }
}

}  // namespace testing_support
