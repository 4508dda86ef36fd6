#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// One language of the settings' choice of language: a press makes `lan`
// the interface language, which every label follows within the frame and
// the store keeps under "lang". `selected` shows while its language is the
// one read (any code but "zh" reads English).
class LanguageButton : public engine::Component {
public:
    // "zh" or "en".
    std::string lan = "zh";
    engine::Handle<engine::GameObject> selected;

    // Bound to the button's click in the scene set-up.
    void Choose();

protected:
    void awake() override;
    void update() override;
};

}  // namespace game
