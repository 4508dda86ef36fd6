#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Joystick.h"
#include "game/core/ManagerInstance.h"

namespace game {

class LookJoystick;

// The play screen's look pads and the ship's move joystick, as the hub
// lends them to what reads them from below it: the character's view, the
// ship, the turret and the tutorial. The hub (game/hud) is the one
// subclass; it registers as this instance too.
class PlayControls : public engine::Component {
public:
    static constexpr ManagerInstance<PlayControls> Instance{};

    engine::Handle<engine::Joystick> shipMovement;
    engine::Handle<LookJoystick> shipLooked;
    engine::Handle<LookJoystick> turretLooked;
    engine::Handle<LookJoystick> characterLooked;
};

}  // namespace game
