#include "scenes/game/ModelLook.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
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
// roots are read afresh; a broken file and a missing model are remembered
// too, so each is logged once however many things it draws.
struct ReadModels {
    std::map<std::filesystem::path, std::shared_ptr<const engine::Model>> byFile;
    std::set<std::string, std::less<>> missing;
};

// The model of `resourcePath`, read on first use of its file; none, logged,
// when it is missing or cannot be read.
std::shared_ptr<const engine::Model> modelOf(ReadModels& models, std::string_view resourcePath) {
    const auto file = engine::Resources::find(resourcePath, ".glb");
    if (!file) {
        if (models.missing.emplace(resourcePath).second) {
            engine::Log::error("model \"" + std::string(resourcePath) +
                               "\" is missing; a plain box stands in");
        }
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
        engine::Log::error(read.error + "; a plain box stands in");
    }
    models.byFile.emplace(*file, model);
    return model;
}

void addPart(engine::GameObject& parent, const engine::ModelPart& part) {
    engine::GameObject& object = childObject(parent, part.name, part.position);
    object.transform().setLocalRotation(part.rotation);
    object.transform().setLocalScale(part.scale);
    for (const engine::ModelPart::Piece& piece : part.pieces) {
        childObject(object, "Look", engine::Vec3(0.0f))
            .addComponent<engine::MeshRenderer>(piece.mesh, piece.material);
    }
    for (const engine::ModelPart& child : part.children) {
        addPart(object, child);
    }
}

}  // namespace

engine::GameObject& modelLook(engine::GameObject& parent, std::string_view resourcePath,
                              engine::Vec3 size, const engine::Material& standIn) {
    engine::GameObject& look = childObject(parent, "Model", engine::Vec3(0.0f));
    look.transform().setLocalScale(size);
    const std::shared_ptr<const engine::Model> model =
        modelOf(parent.world().services().owned<ReadModels>(), resourcePath);
    if (!model) {
        look.addComponent<engine::MeshRenderer>(unitBox(), standIn);
        return look;
    }
    for (const engine::ModelPart& part : model->parts) {
        addPart(look, part);
    }
    return look;
}

}  // namespace scenes
