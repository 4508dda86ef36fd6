/*
 * Turns presence tests into one-time fault reports and passes the result back, so a caller can
 * test and report in one expression. The two lookups build on requireManager and return the
 * pointer they found.
 */
#include "game/vehicles/SetupCheck.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/player/Character.h"
#include "game/player/PlayControls.h"

namespace game {

bool SetupCheck::require(bool present, const engine::Component& owner, std::string_view field) {
    if (!present) {
        faults_.Missing(owner, className_, field);
    }
    return present;
}

bool SetupCheck::requireManager(bool present, const engine::Component& owner,
                                std::string_view manager) {
    if (!present) {
        // The consequence is part of the report, built from the class name given at construction.
        faults_.Absent(owner, manager, "the " + className_ + " leaves out what needs it");
    }
    return present;
}

const PlayControls* SetupCheck::Controls(const engine::Component& owner) {
    const PlayControls* controls = PlayControls::Instance.in(owner);
    requireManager(controls != nullptr, owner, "GameCanvas");
    return controls;
}

// Returns null when the scene has no character; the report doesn't spare the caller its own null
// test.
Character* SetupCheck::TheCharacter(const engine::Component& owner) {
    Character* character = Character::Instance.in(owner);
    requireManager(character != nullptr, owner, "Character");
    return character;
}

}  // namespace game
