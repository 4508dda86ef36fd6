#include "game/core/SceneEvent.h"

#include "engine/core/Log.h"

namespace game {

void SceneEvent::addSetupListener(Listener listener) {
    if (!listener) {
        engine::Log::error("SceneEvent: an empty listener from the scene set-up is ignored");
        return;
    }
    setupListeners_.push_back(std::move(listener));
}

void SceneEvent::addListener(Listener listener) {
    if (!listener) {
        engine::Log::error("SceneEvent: an empty listener is ignored");
        return;
    }
    listeners_.push_back(std::move(listener));
}

void SceneEvent::invoke() const {
    // Copies, so that a listener may add or remove listeners (a reward
    // callback that asks for the next video does) while this run goes on.
    const std::vector<Listener> setup = setupListeners_;
    const std::vector<Listener> runtime = listeners_;
    for (const Listener& listener : setup) {
        listener();
    }
    for (const Listener& listener : runtime) {
        listener();
    }
}

}  // namespace game
