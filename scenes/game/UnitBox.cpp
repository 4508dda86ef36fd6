/*
 * Each part is its own child object that stretches one shared mesh through its local scale, so
 * anything parented under a part has its position and size multiplied by that scale too.
 */
#include "scenes/game/UnitBox.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace scenes {

const engine::MeshRef& unitBox() {
    // Made on the first call and kept, so later calls return the same mesh.
    static const engine::MeshRef box = engine::Mesh::box();
    return box;
}

engine::MeshRenderer& boxPart(engine::World& world, std::string name, engine::Transform& parent,
                              const engine::Vec3& position, const engine::Vec3& size,
                              const engine::Material& material) {
    engine::GameObject& object = world.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(size);
    return object.addComponent<engine::MeshRenderer>(unitBox(), material);
}

}  // namespace scenes
