/*
 * Hands a presence test straight back to the caller, passing the details to `faults_` first when
 * it failed, so a call can sit directly inside an `if`. Canvas and TheCharacter build on
 * requireManager for two instance handles.
 */
#include "game/vehicles/SetupCheck.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/canvas/GameCanvas.h"
#include "game/player/Character.h"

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
        faults_.Absent(owner, manager, "the " + className_ + " leaves out what needs it");
    }
    return present;
}

// The check only reports here and its result is dropped; callers must test the returned pointer
// for null.
GameCanvas* SetupCheck::Canvas(const engine::Component& owner) {
    requireManager(static_cast<bool>(GameCanvas::Instance), owner, "GameCanvas");
    return GameCanvas::Instance.get();
}

Character* SetupCheck::TheCharacter(const engine::Component& owner) {
    requireManager(static_cast<bool>(Character::Instance), owner, "Character");
    return Character::Instance.get();
}

}  // namespace game
