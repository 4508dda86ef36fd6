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
// too, so each is logged once however many things it draws. Their meshes
// by shape: pieces of one shape in any of the files share a mesh, so that
// the renderer draws a crowd of figures of every colour as instances of a
// few boxes.
struct ReadModels {
    std::map<std::filesystem::path, std::shared_ptr<const engine::Model>> byFile;
    std::map<std::string, engine::MeshRef> byShape;
    std::set<std::string, std::less<>> missing;
};

void shareMeshes(ReadModels& models, engine::ModelPart& part) {
    for (engine::ModelPart::Piece& piece : part.pieces) {
        const engine::Mesh& mesh = *piece.mesh;
        std::string shape(reinterpret_cast<const char*>(mesh.vertices().data()),
                          mesh.vertices().size() * sizeof(engine::Mesh::Vertex));
        shape.append(reinterpret_cast<const char*>(mesh.indices().data()),
                     mesh.indices().size() * sizeof(uint32_t));
        piece.mesh = models.byShape.try_emplace(std::move(shape), piece.mesh).first->second;
    }
    for (engine::ModelPart& child : part.children) {
        shareMeshes(models, child);
    }
}

}  // namespace

std::shared_ptr<const engine::Model> sharedModel(engine::World& world,
                                                 std::string_view resourcePath,
                                                 std::string_view standsIn) {
    ReadModels& models = world.services().owned<ReadModels>();
    const auto file = engine::Resources::find(resourcePath, ".glb");
    if (!file) {
        if (models.missing.emplace(resourcePath).second) {
            engine::Log::error("model \"" + std::string(resourcePath) + "\" is missing; " +
                               std::string(standsIn) + " stands in");
        }
        return nullptr;
    }
    if (const auto known = models.byFile.find(*file); known != models.byFile.end()) {
        return known->second;
    }
    std::shared_ptr<const engine::Model> model;
    engine::ModelRead read = engine::readModel(*file);
    if (read.model) {
        for (engine::ModelPart& part : read.model->parts) {
            shareMeshes(models, part);
        }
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
