/*
 * Makes an object in the parent's own world, hung under its transform, and places it relative to
 * that parent.
 */
#include "scenes/game/ChildObject.h"

#include "engine/scene/World.h"

namespace scenes {

engine::GameObject& childObject(engine::GameObject& parent, std::string name,
                                engine::Vec3 localPosition) {
    engine::GameObject& made = parent.world().createObject(std::move(name), &parent.transform());
    made.transform().setLocalPosition(localPosition);
    return made;
}

}  // namespace scenes
