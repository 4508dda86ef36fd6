#include "scenes/game/ModelLook.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelFile.h"
#include "engine/resource/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"
#include "scenes/game/ChildObject.h"
#include "scenes/game/UnitBox.h"

namespace scenes {

namespace {

// The models read in a world's run, by file, so that assets under other
// roots are read afresh; a broken file is remembered too, so it is logged
// once.
struct ReadModels {
    std::map<std::filesystem::path, std::shared_ptr<const engine::Model>> byFile;
};

}  // namespace

std::shared_ptr<const engine::Model> sharedModel(engine::World& world,
                                                 std::string_view resourcePath,
                                                 std::string_view standsIn) {
    ReadModels& models = world.services().owned<ReadModels>();
    const auto file = engine::Resources::find(resourcePath, ".glb");
    if (!file) {
        engine::Log::error("model \"" + std::string(resourcePath) + "\" is missing; " +
                           std::string(standsIn) + " stands in");
        return nullptr;
    }
    if (const auto known = models.byFile.find(*file); known != models.byFile.end()) {
        return known->second;
    }
    std::shared_ptr<const engine::Model> model;
    engine::ModelRead read = engine::readModel(*file);
    if (read.model) {
        model = std::make_shared<const engine::Model>(std::move(*read.model));
    } else {
        engine::Log::error(read.error + "; " + std::string(standsIn) + " stands in");
    }
    models.byFile.emplace(*file, model);
    return model;
}

void addModelPart(engine::GameObject& parent, const engine::ModelPart& part) {
    engine::GameObject& object = childObject(parent, part.name, part.position);
    object.transform().setLocalRotation(part.rotation);
    object.transform().setLocalScale(part.scale);
    for (const engine::ModelPart::Piece& piece : part.pieces) {
        childObject(object, "Look", engine::Vec3(0.0f))
            .addComponent<engine::MeshRenderer>(piece.mesh, piece.material);
    }
    for (const engine::ModelPart& child : part.children) {
        addModelPart(object, child);
    }
}

engine::GameObject& modelLook(engine::GameObject& parent, std::string_view resourcePath,
                              engine::Vec3 size, const engine::Material& standIn) {
    engine::GameObject& look = childObject(parent, "Model", engine::Vec3(0.0f));
    look.transform().setLocalScale(size);
    const std::shared_ptr<const engine::Model> model =
        sharedModel(parent.world(), resourcePath, "a plain box");
    if (!model) {
        look.addComponent<engine::MeshRenderer>(unitBox(), standIn);
        return look;
    }
    for (const engine::ModelPart& part : model->parts) {
        addModelPart(look, part);
    }
    return look;
}

}  // namespace scenes
