#include "game/weapons/SetupFaults.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace game {

void SetupFaults::Missing(const engine::Component& owner, std::string_view field) {
    if (std::find(reported_.begin(), reported_.end(), field) != reported_.end()) {
        return;
    }
    reported_.emplace_back(field);
    engine::Log::error(owner.gameObject().name() + ": the field " + std::string(field) +
                       " is not set");
}

}  // namespace game
