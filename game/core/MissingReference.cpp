/*
 * Builds one error line for an empty scene reference, such as Gun on "Tower": the field muzzle is
 * not set, and logs it.
 */
#include "game/core/MissingReference.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void LogMissingReference(const engine::Component& owner, std::string_view className,
                         std::string_view field) {
    engine::Log::error(std::string(className) + " on \"" + owner.gameObject().name() +
                       "\": the field " + std::string(field) + " is not set");
}

}  // namespace game
