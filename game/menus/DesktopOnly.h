#pragma once

#include "engine/scene/Component.h"

namespace game {

// Hides its object before its first frame when the game runs on Android:
// for what only a desktop player has, such as closing the game from the
// settings (a phone's app is left through the host) and the choice of
// language (a phone's build speaks its channel's).
class DesktopOnly : public engine::Component {
protected:
    // Names the host bridge the set-up must give.
    void awake() override;
    void start() override;
};

}  // namespace game
