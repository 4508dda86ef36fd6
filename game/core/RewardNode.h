#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Input;
}

namespace game {

// Where the host reports a watched rewarded video: it sends the message
// "RewardSuccess" to this component's object, which lives across scene
// loads so that the message finds it in every scene. It also clears every
// stored key, settings and progress alike, when the Delete key goes down,
// and says so in the log.
class RewardNode : public engine::Component {
public:
    // Raised after the Delete key cleared the store; the scene set-up shows
    // the player a toast.
    engine::Signal<> storeCleared;

    // Runs the latest rewarded-video callback of Constant::instance.
    void RewardSuccess();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Input* input = nullptr;
};

}  // namespace game
