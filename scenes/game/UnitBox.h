#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
class Transform;
class World;
}  // namespace engine

namespace scenes {

// A 1 m box shared by every block of the world and every part of every
// figure, each scaling it to its size, so that the renderer draws them all
// as instances of one mesh.
const engine::MeshRef& unitBox();

// A drawn part of a model: the shared box under `parent`, centred at
// `position` and `size` metres big.
engine::MeshRenderer& boxPart(engine::World& world, std::string name, engine::Transform& parent,
                              const engine::Vec3& position, const engine::Vec3& size,
                              const engine::Material& material);

}  // namespace scenes
