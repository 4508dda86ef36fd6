#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class World;
struct Model;
struct ModelPart;
}  // namespace engine

namespace scenes {

// The packaged model `resourcePath`, read on the first use of its file in
// `world` and shared after, so its meshes are too. None when it is missing
// or broken, which is logged once, saying that `standsIn` takes its place.
std::shared_ptr<const engine::Model> sharedModel(engine::World& world,
                                                 std::string_view resourcePath,
                                                 std::string_view standsIn);

// `part` and its children as objects under `parent`, named as the parts and
// placed as they rest, each piece drawn by an object "Look" of its part.
void addModelPart(engine::GameObject& parent, const engine::ModelPart& part);

// Draws the packaged model `resourcePath` ("Models/Ships/Fighter" is
// Models/Ships/Fighter.glb) under `parent` in an object called "Model",
// scaled from its unit box to `size`: an object a part, named as the part,
// so code can find and move the rigid parts. A model is read once and its
// meshes shared. A missing or broken one is logged and a plain box of
// `size` in `standIn` takes its place.
engine::GameObject& modelLook(engine::GameObject& parent, std::string_view resourcePath,
                              engine::Vec3 size, const engine::Material& standIn);

}  // namespace scenes
