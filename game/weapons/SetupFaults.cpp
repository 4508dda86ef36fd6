/*
 * Logs each missing field name once per instance by remembering the names already reported.
 */
#include "game/weapons/SetupFaults.h"

#include <algorithm>

#include "game/core/MissingReference.h"

namespace game {

void SetupFaults::Missing(const engine::Component& owner, std::string_view className,
                          std::string_view field) {
    if (std::find(reported_.begin(), reported_.end(), field) != reported_.end()) {
        return;
    }
    // Copied into a string, since the view may not outlive the call.
    reported_.emplace_back(field);
    LogMissingReference(owner, className, field);
}

}  // namespace game
