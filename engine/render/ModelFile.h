#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// A rigid part of a model, a node of its file, placed in its parent's axes.
struct ModelPart {
    // One primitive of the node's mesh with its material.
    struct Piece {
        MeshRef mesh;
        Material material;
    };
    std::string name;
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    std::vector<Piece> pieces;
    std::vector<ModelPart> children;
};

// The parts of a model file's scene, in the game's axes.
struct Model {
    std::vector<ModelPart> parts;

    // The part called `name` at any depth; none when there is no such part.
    const ModelPart* find(std::string_view name) const;
};

// A model read from a file, or why it could not be.
struct ModelRead {
    std::optional<Model> model;
    std::string error;
};

// Reads a binary glTF file (.glb) of triangles with positions and normals,
// its materials' base colour and emission, and its nodes as rigid parts.
// The file's right-handed axes become the game's left-handed ones (glTF's
// +X is a model's left). A missing or broken file, or one the game cannot
// draw (no normals, indices out of range, lines or points, a node cycle),
// is refused with the file and the reason.
ModelRead readModel(const std::filesystem::path& file);

}  // namespace engine
