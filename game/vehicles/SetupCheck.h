#pragma once

#include <string>
#include <string_view>

#include "game/core/SetupFaults.h"

namespace engine {
class Component;
}

namespace game {

class Character;
class PlayControls;

// A vehicle's guard for references the scene set-up must fill: an empty one
// is reported once per field (through SetupFaults), naming the object, and
// the caller skips what needs it.
class SetupCheck {
public:
    explicit SetupCheck(std::string_view className) : className_(className) {}

    // True when `present`; otherwise logs the field the first time and returns false.
    bool require(bool present, const engine::Component& owner, std::string_view field);
    // The same for a manager the vehicle reaches through its instance.
    bool requireManager(bool present, const engine::Component& owner, std::string_view manager);

    // The hub's look pads and the character, logged once when the scene has none.
    const PlayControls* Controls(const engine::Component& owner);
    Character* TheCharacter(const engine::Component& owner);

private:
    std::string className_;
    SetupFaults faults_;
};

}  // namespace game
