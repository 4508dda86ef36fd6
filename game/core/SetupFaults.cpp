/*
 * Keeps repeated setup errors out of the log: Missing and Absent both ask First, which records a
 * name and lets it through once. They share one list, so a field and a manager of the same name
 * count as one.
 */
#include "game/core/SetupFaults.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/MissingReference.h"

namespace game {

void SetupFaults::Missing(const engine::Component& owner, std::string_view className,
                          std::string_view field) {
    if (First(field)) {
        LogMissingReference(owner, className, field);
    }
}

void SetupFaults::Absent(const engine::Component& owner, std::string_view manager,
                         std::string_view consequence) {
    if (First(manager)) {
        engine::Log::error(owner.gameObject().name() + ": no " + std::string(manager) +
                           " in the scene; " + std::string(consequence));
    }
}

bool SetupFaults::First(std::string_view key) {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) {
        return false;
    }
    // Stored as a copy, since the view may not outlive the call.
    reported_.emplace_back(key);
    return true;
}

}  // namespace game
