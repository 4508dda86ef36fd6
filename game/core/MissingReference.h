#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// Logs that a reference of the scene set-up is empty, naming the component's
// class, its object and the field; the caller then leaves that part undone.
void LogMissingReference(const engine::Component& owner, std::string_view className,
                         std::string_view field);

// True when the reference is set; otherwise logs it as missing.
template <class Reference>
bool CheckReference(const Reference& reference, const engine::Component& owner,
                    std::string_view className, std::string_view field) {
    if (reference) {
        return true;
    }
    LogMissingReference(owner, className, field);
    return false;
}

}  // namespace game
