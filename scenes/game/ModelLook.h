#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
}

namespace scenes {

// Draws the packaged model `resourcePath` ("Models/Ships/Fighter" is
// Models/Ships/Fighter.glb) under `parent` in an object called "Model",
// scaled from its unit box to `size`: an object a part, named as the part,
// so code can find and move the rigid parts. A model is read once and its
// meshes shared. A missing or broken one is logged and a plain box of
// `size` in `standIn` takes its place.
engine::GameObject& modelLook(engine::GameObject& parent, std::string_view resourcePath,
                              engine::Vec3 size, const engine::Material& standIn);

}  // namespace scenes
