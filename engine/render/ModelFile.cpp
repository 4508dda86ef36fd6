/*
 * Reads a binary glTF file into a Model: a tree of named parts with their meshes and materials,
 * and the clips that move them. readModel loads the file and picks a scene, and SceneReader does
 * the rest in a fixed order: skinned pieces first, then the node tree, then the clips, which need
 * the node paths the tree walk records. Positions, normals, bind matrices, translations and
 * rotations are all mirrored across X to suit the game's axes, so a change to one must be matched
 * in the others. Helpers throw a Refusal, which readModel turns into a message. The lookups at the
 * end search the finished Model.
 */
#include "engine/render/ModelFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/render/GltfAccess.h"
#include "engine/render/ModelClips.h"

namespace engine {

namespace {

using gltf::elementsOf;
using gltf::Refusal;

// Three floats an element, X mirrored into the game's axes.
std::vector<Vec3> readVectors(const tinygltf::Model& file, int index, const char* what) {
    // An attribute the primitive lacks arrives here as -1, so a mesh without normals is refused,
    // not given made-up ones.
    if (index < 0 || static_cast<size_t>(index) >= file.accessors.size()) {
        throw Refusal{std::string("a primitive has no ") + what};
    }
    const tinygltf::Accessor& accessor = file.accessors[static_cast<size_t>(index)];
    if (accessor.type != TINYGLTF_TYPE_VEC3 ||
        accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        throw Refusal{std::string("the ") + what + " are not three floats each"};
    }
    size_t stride = 0;
    const unsigned char* at = elementsOf(file, accessor, sizeof(float) * 3, stride);
    std::vector<Vec3> vectors(accessor.count);
    for (Vec3& vector : vectors) {
        float xyz[3];
        std::memcpy(xyz, at, sizeof(xyz));
        // Mirroring turns a triangle's winding round, but the indices need no reordering: Mesh
        // winds each triangle to face its normals.
        vector = Vec3(-xyz[0], xyz[1], xyz[2]);
        at += stride;
    }
    return vectors;
}

// Widens 8, 16 or 32 bit indices to 32 bits. Whether they stay below the vertex count is left to
// Mesh::fromArrays.
std::vector<uint32_t> readIndices(const tinygltf::Model& file, int index, size_t vertexCount) {
    if (index < 0) {
        // Unindexed: the vertices in order, three a triangle.
        std::vector<uint32_t> indices(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i) {
            indices[i] = static_cast<uint32_t>(i);
        }
        return indices;
    }
    if (static_cast<size_t>(index) >= file.accessors.size()) {
        throw Refusal{"a primitive's indices are missing"};
    }
    const tinygltf::Accessor& accessor = file.accessors[static_cast<size_t>(index)];
    size_t size = 0;
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            size = 1;
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            size = 2;
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            size = 4;
            break;
        default:
            throw Refusal{"indices are not unsigned integers"};
    }
    if (accessor.type != TINYGLTF_TYPE_SCALAR) {
        throw Refusal{"indices are not single numbers"};
    }
    size_t stride = 0;
    const unsigned char* at = elementsOf(file, accessor, size, stride);
    std::vector<uint32_t> indices(accessor.count);
    for (uint32_t& value : indices) {
        value = 0;
        // Little-endian, as glTF stores them.
        for (size_t byte = 0; byte < size; ++byte) {
            // Builds the number from its lowest byte up: the bytes 0x34, 0x12 give 0x34 | 0x12 <<
            // 8 = 0x1234.
            value |= static_cast<uint32_t>(at[byte]) << (8 * byte);
        }
        at += stride;
    }
    return indices;
}

// A primitive without a material has a negative index and gets the default Material. Only the base
// colour and emissive factors are taken over, so textures have no effect and `panels` keeps its
// default.
Material materialOf(const tinygltf::Model& file, int index) {
    Material material;
    if (index < 0 || static_cast<size_t>(index) >= file.materials.size()) {
        return material;
    }
    const tinygltf::Material& source = file.materials[static_cast<size_t>(index)];
    const std::vector<double>& base = source.pbrMetallicRoughness.baseColorFactor;
    if (base.size() == 4) {
        material.color = Color(base[0], base[1], base[2], base[3]);
    }
    if (source.emissiveFactor.size() == 3) {
        material.emission = Color(source.emissiveFactor[0], source.emissiveFactor[1],
                                  source.emissiveFactor[2], 1.0f);
    }
    return material;
}

// `bind` takes a skinned primitive's vertices into its joint's axes.
ModelPart::Piece pieceOf(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                         const glm::mat4& bind = glm::mat4(1.0f)) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
        throw Refusal{"a primitive is not made of triangles"};
    }
    // -1 stands for a missing attribute, which readVectors refuses by name.
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    std::vector<Vec3> positions = readVectors(file, attribute("POSITION"), "positions");
    std::vector<Vec3> normals = readVectors(file, attribute("NORMAL"), "normals");
    // Normals need the inverse transpose to stay at right angles to a surface that is scaled
    // unevenly. The 3x3 part leaves out the translation, which must not shift a direction.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(bind)));
    for (Vec3& position : positions) {
        // The 1 in w lets the matrix's translation move the point.
        position = Vec3(bind * glm::vec4(position, 1.0f));
    }
    for (Vec3& normal : normals) {
        // The matrix may scale, so the length is brought back to 1.
        normal = glm::normalize(turn * normal);
    }
    const std::vector<uint32_t> indices = readIndices(file, primitive.indices, positions.size());
    // This is where the three arrays are checked against each other, with none returned on a
    // mismatch.
    MeshRef mesh = Mesh::fromArrays(positions, normals, indices);
    if (!mesh) {
        throw Refusal{"a primitive's normals, positions and indices disagree"};
    }
    return {std::move(mesh), materialOf(file, primitive.material)};
}

// The joint slots of a skinned primitive's vertices, four each.
std::vector<uint32_t> readJointSlots(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = gltf::accessorAt(file, index, "joints of a skinned mesh");
    // 0 marks a component type that cannot hold joint slots, and is refused below along with the
    // wrong shape.
    const size_t size = accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                        : accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                                                                                           : 0;
    if (size == 0 || accessor.type != TINYGLTF_TYPE_VEC4) {
        throw Refusal{"the joints of a skinned mesh are not four small numbers each"};
    }
    size_t stride = 0;
    const unsigned char* at = elementsOf(file, accessor, size * 4, stride);
    std::vector<uint32_t> slots(accessor.count * 4);
    for (size_t vertex = 0; vertex < accessor.count; ++vertex) {
        for (size_t k = 0; k < 4; ++k) {
            const unsigned char* value = at + k * size;
            // Two-byte slots are little-endian: 0x2C, 0x01 is 44 + 256 = 300.
            slots[vertex * 4 + k] = size == 1 ? value[0] : value[0] | (value[1] << 8u);
        }
        at += stride;
    }
    return slots;
}

// The one joint slot every vertex of a skinned primitive is wholly on.
uint32_t rigidSlot(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const auto joints = primitive.attributes.find("JOINTS_0");
    const auto weights = primitive.attributes.find("WEIGHTS_0");
    if (joints == primitive.attributes.end() || weights == primitive.attributes.end()) {
        throw Refusal{"a skinned mesh has a primitive without joints and weights"};
    }
    // Slots are positions in the skin's joint list, not node indices; readSkins translates them.
    const std::vector<uint32_t> slots = readJointSlots(file, joints->second);
    const std::vector<float> shares =
        gltf::readFloats(file, weights->second, TINYGLTF_TYPE_VEC4, "weights of a skinned mesh");
    // Slots and weights both come four to a vertex, so equal lengths let one index walk the pair.
    // An empty list has no vertex to take a slot from.
    if (slots.empty() || shares.size() != slots.size()) {
        throw Refusal{"a skinned mesh's joints and weights do not pair up"};
    }
    std::optional<uint32_t> slot;
    for (size_t i = 0; i < shares.size(); ++i) {
        // The slot beside a weight this small is ignored, as unused places often hold 0, which
        // would otherwise look like a second joint.
        if (shares[i] < 1e-3f) {
            continue;
        }
        // What is left must be a full weight on the slot already found. Weights 1, 0, 0, 0 with
        // slots 5, 0, 0, 0 give 5; weights 0.5, 0.5 are refused, and so is a later vertex wholly
        // on slot 6.
        if (std::abs(shares[i] - 1.0f) > 1e-3f || (slot && *slot != slots[i])) {
            throw Refusal{"a skinned primitive is spread over joints; the game skins rigidly"};
        }
        slot = slots[i];
    }
    // Reached when no weight in the primitive counted.
    if (!slot) {
        throw Refusal{"a skinned primitive has vertices on no joint"};
    }
    return *slot;
}

// Goes down the scene's nodes: the parts, the path of each node, and the
// skinned pieces handed to their joints' parts.
struct SceneReader {
    // Must stay the first member: `paths` takes its size from it, and SceneReader{source} sets it
    // by position. The model is referred to, not copied, so it has to outlive the reader.
    const tinygltf::Model& file;
    // By node index. partOf fills an entry when it reaches the node, so an empty one tells
    // readClips that the node is outside the scene.
    std::vector<std::string> paths = std::vector<std::string>(file.nodes.size());
    // By the joint's node index. readSkins fills it and partOf takes entries out as it meets the
    // joints, so what remains after the walk belongs to joints the scene lacks.
    std::map<int, std::vector<ModelPart::Piece>> skinned{};
    // The nodes from the root down to the one being read, kept to catch a loop.
    std::set<int> above{};

    // Every primitive of a skinned mesh, in its joint's axes, by the joint's node.
    void readSkins() {
        for (const tinygltf::Node& node : file.nodes) {
            if (node.skin < 0 || node.mesh < 0) {
                continue;
            }
            if (static_cast<size_t>(node.skin) >= file.skins.size() ||
                static_cast<size_t>(node.mesh) >= file.meshes.size()) {
                throw Refusal{"node \"" + node.name + "\" names a skin or mesh that is not there"};
            }
            const tinygltf::Skin& skin = file.skins[static_cast<size_t>(node.skin)];
            // Bind matrices are optional in glTF; an empty list here means the identity for each
            // joint.
            const std::vector<float> binds =
                skin.inverseBindMatrices < 0
                    ? std::vector<float>()
                    : gltf::readFloats(file, skin.inverseBindMatrices, TINYGLTF_TYPE_MAT4,
                                       "bind matrices of a skin");
            // Sixteen floats a matrix, so a skin of 3 joints needs 48.
            if (!binds.empty() && binds.size() != skin.joints.size() * 16) {
                throw Refusal{"a skin's bind matrices and joints do not pair up"};
            }
            for (const tinygltf::Primitive& primitive :
                 file.meshes[static_cast<size_t>(node.mesh)].primitives) {
                const uint32_t slot = rigidSlot(file, primitive);
                if (slot >= skin.joints.size()) {
                    throw Refusal{"a skinned primitive is on a joint its skin does not have"};
                }
                glm::mat4 bind(1.0f);
                if (!binds.empty()) {
                    // glTF and glm both store matrices column by column, so the floats copy
                    // straight across. Slot 2 starts at float 32.
                    std::memcpy(&bind[0][0], binds.data() + slot * 16, sizeof(float) * 16);
                }
                // Mirrored across X on both sides, as the vertices are.
                const glm::mat4 flip = glm::scale(glm::mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f));
                // The vertices are already mirrored when the matrix meets them, so it undoes the
                // mirror, binds, and mirrors again. With a bind that shifts X by 2, a file vertex
                // at 1 is held as -1, goes back to 1, moves to 3 and ends at -3.
                skinned[skin.joints[slot]].push_back(pieceOf(file, primitive, flip * bind * flip));
            }
        }
    }

    // A skinned mesh's own node places nothing: its pieces are its joints'.
    bool placesNothing(int index) const {
        // Does not check the index, so callers test its range first.
        const tinygltf::Node& node = file.nodes[static_cast<size_t>(index)];
        // A skinned node with children still becomes a part, or its children would be lost with
        // it.
        return node.skin >= 0 && node.children.empty();
    }

    // Builds the part for one node and, by calling itself, for all below it. readSkins must have
    // run before, since a joint picks up its skinned pieces here.
    ModelPart partOf(int index, const std::string& parentPath) {
        if (index < 0 || static_cast<size_t>(index) >= file.nodes.size()) {
            throw Refusal{"a node that is not there is named"};
        }
        // The insert fails when the node is already on the way down from the root. Without this a
        // looped file would recurse until the stack ran out.
        if (!above.insert(index).second) {
            throw Refusal{"node " + std::to_string(index) + " is its own ancestor"};
        }
        const tinygltf::Node& node = file.nodes[static_cast<size_t>(index)];
        ModelPart part;
        part.name = node.name;
        // Written before the children are read, as their paths are built on it: "Turret" under
        // "Hull" becomes "Hull/Turret".
        paths[static_cast<size_t>(index)] =
            parentPath.empty() ? node.name : parentPath + "/" + node.name;
        if (!node.matrix.empty()) {
            throw Refusal{"node \"" + node.name + "\" is placed by a matrix, not by its parts"};
        }
        // tinygltf leaves these lists empty when the file does not give them, and the part then
        // keeps its default placement.
        if (node.translation.size() == 3) {
            part.position = Vec3(-node.translation[0], node.translation[1], node.translation[2]);
        }
        if (node.rotation.size() == 4) {
            // Mirrored across X, a turn about (x, y, z) becomes one about (x, -y, -z).
            part.rotation =
                Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                     static_cast<float>(-node.rotation[1]), static_cast<float>(-node.rotation[2]));
        }
        if (node.scale.size() == 3) {
            // Scale is the one thing not mirrored: scaling along the axes is the same on both
            // sides of the X mirror.
            part.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
        }
        // A skinned mesh is skipped here because readSkins has already handed its pieces to the
        // joints.
        if (node.mesh >= 0 && node.skin < 0) {
            if (static_cast<size_t>(node.mesh) >= file.meshes.size()) {
                throw Refusal{"node \"" + node.name + "\" names a mesh that is not there"};
            }
            for (const tinygltf::Primitive& primitive :
                 file.meshes[static_cast<size_t>(node.mesh)].primitives) {
                part.pieces.push_back(pieceOf(file, primitive));
            }
        }
        if (const auto own = skinned.find(index); own != skinned.end()) {
            part.pieces.insert(part.pieces.end(), own->second.begin(), own->second.end());
            // Taking the entry out marks the joint as found; read refuses the file if one is left
            // over.
            skinned.erase(own);
        }
        for (int child : node.children) {
            // A bad index is passed on to partOf on purpose, which refuses it. The range test must
            // come first, as placesNothing would read outside the list.
            if (child < 0 || static_cast<size_t>(child) >= file.nodes.size() ||
                !placesNothing(child)) {
                part.children.push_back(partOf(child, paths[static_cast<size_t>(index)]));
            }
        }
        // Leaves only ancestors in the set, so siblings read next are not taken for a loop.
        above.erase(index);
        return part;
    }

    // The order matters: partOf uses up what readSkins gathers, and the clips need the paths
    // partOf writes.
    Model read(const tinygltf::Scene& scene) {
        readSkins();
        Model model;
        for (int node : scene.nodes) {
            if (node < 0 || static_cast<size_t>(node) >= file.nodes.size() ||
                !placesNothing(node)) {
                model.parts.push_back(partOf(node, ""));
            }
        }
        // Pieces still waiting would silently vanish from the model, so the file is refused.
        if (!skinned.empty()) {
            throw Refusal{"a skin's joint is not in the scene"};
        }
        model.clips = gltf::readClips(file, paths);
        return model;
    }
};

// Looks at a part before its children and finishes one branch before the next, so with duplicate
// names the first in that order wins.
const ModelPart* findIn(const std::vector<ModelPart>& parts, std::string_view name) {
    for (const ModelPart& part : parts) {
        if (part.name == name) {
            return &part;
        }
        if (const ModelPart* found = findIn(part.children, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// Searches at any depth. The pointer goes into this model's own parts and lasts only as long as
// they are left unchanged.
const ModelPart* Model::find(std::string_view name) const {
    return findIn(parts, name);
}

// Goes down one level for each name, starting at the top parts: "Hull/Turret" finds Hull, then
// looks for Turret among its direct children. Among siblings of one name only the first is
// followed. An empty path gives null.
const ModelPart* Model::findPath(std::string_view path) const {
    const std::vector<ModelPart>* level = &parts;
    const ModelPart* found = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto part = std::find_if(level->begin(), level->end(),
                                       [&](const ModelPart& p) { return p.name == name; });
        if (part == level->end()) {
            return nullptr;
        }
        found = &*part;
        level = &part->children;
        // Without a slash left, the path becomes empty and the loop ends. A trailing slash does
        // the same, so "Hull/" finds Hull.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

// Clip names are not checked for duplicates on reading; the first in file order is returned.
const ModelClip* Model::findClip(std::string_view name) const {
    for (const ModelClip& clip : clips) {
        if (clip.name == name) {
            return &clip;
        }
    }
    return nullptr;
}

// Gives either the model or a message that starts with the file's name, never both.
ModelRead readModel(const std::filesystem::path& file) {
    const std::string named = "model " + file.string() + ": ";
    std::error_code error;
    // With an error code passed in, a path that cannot be examined counts as missing and does not
    // throw.
    if (!std::filesystem::is_regular_file(file, error)) {
        return {std::nullopt, named + "there is no such file"};
    }
    tinygltf::TinyGLTF reader;
    tinygltf::Model source;
    std::string readError;
    std::string warning;
    // Takes only the binary form of glTF. Warnings are collected because the call asks for a place
    // to put them, and are not passed on.
    if (!reader.LoadBinaryFromFile(&source, &readError, &warning, file.string())) {
        // The library's own reasons end with a stop and a new line.
        while (!readError.empty() && (readError.back() == '\n' || readError.back() == '.')) {
            readError.pop_back();
        }
        return {std::nullopt, named + (readError.empty() ? "not a binary glTF file" : readError)};
    }
    if (source.scenes.empty()) {
        return {std::nullopt, named + "it has no scene"};
    }
    // A file that names no default scene has a negative number here, and its first scene is used.
    const size_t scene = source.defaultScene >= 0 ? static_cast<size_t>(source.defaultScene) : 0;
    if (scene >= source.scenes.size()) {
        return {std::nullopt, named + "its default scene is not there"};
    }
    // Only a Refusal becomes a message; other exceptions, such as running out of memory, go on to
    // the caller.
    try {
        return {SceneReader{source}.read(source.scenes[scene]), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, named + refusal.reason};
    }
}

}  // namespace engine
