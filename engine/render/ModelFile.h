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

// A clip of a model file: the placements of the parts it moves at its
// keys, blended straight between keys, in the game's axes.
struct ModelClip {
    // One part's keys; a part keeps its rest placement in what a clip does
    // not key.
    struct Track {
        // Of the part below the model's root, as "Body/Head".
        std::string path{};
        std::vector<float> rotationTimes{};
        std::vector<Quat> rotations{};
        std::vector<float> positionTimes{};
        std::vector<Vec3> positions{};
    };
    // A call the clip makes at `time` seconds into it.
    struct Event {
        float time;
        std::string operation;
    };
    std::string name{};
    // Its last key's time.
    float seconds = 0.0f;
    std::vector<Track> tracks{};
    std::vector<Event> events{};
};

// The parts of a model file's scene, in the game's axes, and its clips.
struct Model {
    std::vector<ModelPart> parts;
    std::vector<ModelClip> clips;

    // The part called `name` at any depth; none when there is no such part.
    const ModelPart* find(std::string_view name) const;
    // The part at `path` ("Body/Head": names from a part of the scene down);
    // none when there is no such part.
    const ModelPart* findPath(std::string_view path) const;
    // The clip called `name`; none when there is no such clip.
    const ModelClip* findClip(std::string_view name) const;
};

// A model read from a file, or why it could not be.
struct ModelRead {
    std::optional<Model> model;
    std::string error;
};

// Reads a binary glTF file (.glb) of triangles with positions and normals,
// its materials' base colour and emission, its nodes as rigid parts, and
// its animations as clips (turns and shifts, blended straight, with events
// from an animation's extras: "events", a list of {"time" in seconds,
// "operation"}). Skinned meshes are skinned rigidly: each primitive with
// every vertex wholly on one joint becomes a piece of that joint's part, so
// it moves with it. The file's right-handed axes become the game's
// left-handed ones (glTF's +X is a model's left). A missing or broken file,
// or one the game cannot draw or play (no normals, indices out of range,
// lines or points, a node cycle, a primitive spread over joints, a clip
// that scales or eases by curves), is refused with the file and the reason.
ModelRead readModel(const std::filesystem::path& file);

}  // namespace engine
