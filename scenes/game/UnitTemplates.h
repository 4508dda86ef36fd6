#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/ItemType.h"

namespace engine {
class AnimatorController;
}

namespace scenes {

// The templates the sandbox manager places, one list per picker page in the
// catalogue's order, for the pool. Copies share their meshes and the one
// unit controller.
struct UnitTemplates {
    std::vector<engine::Template> papers, enemies, allies, ships, construction;
};

UnitTemplates makeUnitTemplates(std::shared_ptr<const engine::AnimatorController> unitController);

}  // namespace scenes
