#include "scenes/game/interface/HiddenWhileGuiding.h"

#include "game/core/GameState.h"
#include "game/core/ShowObject.h"

namespace scenes {

void HiddenWhileGuiding::onEnable() {
    // The set shows again (the player left a vehicle): no frame with a
    // control the tutorial would hide.
    follow();
}

void HiddenWhileGuiding::update() {
    follow();
}

void HiddenWhileGuiding::follow() {
    const bool guiding = game::GameState::of(services()).guiding;
    for (const engine::Handle<engine::GameObject>& control : hidden) {
        game::ShowObject(control, !guiding);
    }
}

}  // namespace scenes
