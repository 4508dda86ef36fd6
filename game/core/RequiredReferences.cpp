#include "game/core/RequiredReferences.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

Required Field(std::string_view name, std::function<bool()> present) {
    return {"the field " + std::string(name) + " is not set", std::move(present)};
}

Required Field(std::string_view name, const engine::Template& reference) {
    return Field(name, [&reference] { return !reference.name().empty(); });
}

Required InScene(std::string_view manager, std::function<bool()> present) {
    return {"there is no " + std::string(manager) + " in the scene", std::move(present)};
}

void RequireReferences(engine::Component& owner, std::string_view className,
                       std::vector<Required> required) {
    // Later in the frame: a set-up in code fills the references after the
    // component wakes, and a scene build before it does.
    owner.callLater(
        [&owner, className = std::string(className), required = std::move(required)] {
            for (const Required& part : required) {
                if (!part.present()) {
                    engine::Log::error(className + " on \"" + owner.gameObject().name() +
                                       "\": " + part.fault);
                }
            }
        },
        0.0f);
}

}  // namespace game
