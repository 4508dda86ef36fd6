#pragma once

#include "engine/scene/Component.h"

namespace scenes {

// On a look pad: the pad hidden while a pointer holds it lets go of its
// buttons, raising the up events that the pointer's lift would have
// raised. A fire held when a key or a button swaps the sets of controls
// (boarding a vehicle) thus ends with its set, and never waits for the
// character's return. The pad itself only forgets the hold.
class PadLetGo : public engine::Component {
protected:
    void onDisable() override;
};

}  // namespace scenes
