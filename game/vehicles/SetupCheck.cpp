#include "game/vehicles/SetupCheck.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/canvas/GameCanvas.h"
#include "game/player/Character.h"

namespace game {

bool SetupCheck::require(bool present, const engine::Component& owner, std::string_view field) {
    return present || reportOnce(field, className_ + " on \"" + owner.gameObject().name() +
                                            "\": the field " + std::string(field) + " is not set");
}

bool SetupCheck::requireManager(bool present, const engine::Component& owner,
                                std::string_view manager) {
    return present ||
           reportOnce(manager, className_ + " on \"" + owner.gameObject().name() +
                                   "\": there is no " + std::string(manager) + " in the scene");
}

GameCanvas* SetupCheck::Canvas(const engine::Component& owner) {
    requireManager(static_cast<bool>(GameCanvas::Instance), owner, "GameCanvas");
    return GameCanvas::Instance.get();
}

Character* SetupCheck::TheCharacter(const engine::Component& owner) {
    requireManager(static_cast<bool>(Character::Instance), owner, "Character");
    return Character::Instance.get();
}

bool SetupCheck::reportOnce(std::string_view key, const std::string& line) {
    if (std::find(reported_.begin(), reported_.end(), key) == reported_.end()) {
        reported_.emplace_back(key);
        engine::Log::error(line);
    }
    return false;
}

}  // namespace game
