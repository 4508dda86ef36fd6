#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneManager;
}

namespace game {

// The health advisory every launch passes through: shown for 3 seconds of
// game time, or skipped on the channels that do without it, and then the
// scene named `Scene` opens. It also sets the language by channel: on
// Android at every launch, on desktop only while none is stored.
class Health : public engine::Component {
public:
    // The advisory panel.
    engine::Handle<engine::GameObject> health;
    // The scene opened after the advisory; the scene set-up gives it.
    std::string Scene = "Init";

    // The launch redirect: once per launch, after the first scene has
    // loaded, a launch that did not start in "Health" is sent there.
    static void Initialize(engine::SceneManager& scenes);

    // Opens the scene named `Scene`.
    void DownHealth();

protected:
    void awake() override;
    void start() override;
};

}  // namespace game
