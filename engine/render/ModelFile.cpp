#include "engine/render/ModelFile.h"

#include <tiny_gltf.h>

#include <cstring>
#include <functional>
#include <set>
#include <system_error>

namespace engine {

namespace {

// Glues the reasons together as the reader goes down the file.
struct Refusal {
    std::string reason;
};

// The bytes of `accessor`'s elements of `elementSize`, each `stride` apart;
// refused when they run past their buffer.
const unsigned char* elementsOf(const tinygltf::Model& file, const tinygltf::Accessor& accessor,
                                size_t elementSize, size_t& stride) {
    if (accessor.bufferView < 0 ||
        static_cast<size_t>(accessor.bufferView) >= file.bufferViews.size()) {
        throw Refusal{"an accessor has no buffer view"};
    }
    const tinygltf::BufferView& view = file.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= file.buffers.size()) {
        throw Refusal{"a buffer view has no buffer"};
    }
    const std::vector<unsigned char>& bytes = file.buffers[static_cast<size_t>(view.buffer)].data;
    stride = view.byteStride != 0 ? view.byteStride : elementSize;
    const size_t start = view.byteOffset + accessor.byteOffset;
    const size_t span = accessor.count == 0 ? 0 : (accessor.count - 1) * stride + elementSize;
    if (start + span > view.byteOffset + view.byteLength ||
        view.byteOffset + view.byteLength > bytes.size()) {
        throw Refusal{"an accessor runs past its buffer"};
    }
    return bytes.data() + start;
}

// Three floats an element, X mirrored into the game's axes.
std::vector<Vec3> readVectors(const tinygltf::Model& file, int index, const char* what) {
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
        vector = Vec3(-xyz[0], xyz[1], xyz[2]);
        at += stride;
    }
    return vectors;
}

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
            value |= static_cast<uint32_t>(at[byte]) << (8 * byte);
        }
        at += stride;
    }
    return indices;
}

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

ModelPart::Piece pieceOf(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
        throw Refusal{"a primitive is not made of triangles"};
    }
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    const std::vector<Vec3> positions = readVectors(file, attribute("POSITION"), "positions");
    const std::vector<Vec3> normals = readVectors(file, attribute("NORMAL"), "normals");
    const std::vector<uint32_t> indices = readIndices(file, primitive.indices, positions.size());
    MeshRef mesh = Mesh::fromArrays(positions, normals, indices);
    if (!mesh) {
        throw Refusal{"a primitive's normals, positions and indices disagree"};
    }
    return {std::move(mesh), materialOf(file, primitive.material)};
}

ModelPart partOf(const tinygltf::Model& file, int index, std::set<int>& above) {
    if (index < 0 || static_cast<size_t>(index) >= file.nodes.size()) {
        throw Refusal{"a node that is not there is named"};
    }
    if (!above.insert(index).second) {
        throw Refusal{"node " + std::to_string(index) + " is its own ancestor"};
    }
    const tinygltf::Node& node = file.nodes[static_cast<size_t>(index)];
    ModelPart part;
    part.name = node.name;
    if (!node.matrix.empty()) {
        throw Refusal{"node \"" + node.name + "\" is placed by a matrix, not by its parts"};
    }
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
        part.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
    }
    if (node.mesh >= 0) {
        if (static_cast<size_t>(node.mesh) >= file.meshes.size()) {
            throw Refusal{"node \"" + node.name + "\" names a mesh that is not there"};
        }
        for (const tinygltf::Primitive& primitive :
             file.meshes[static_cast<size_t>(node.mesh)].primitives) {
            part.pieces.push_back(pieceOf(file, primitive));
        }
    }
    for (int child : node.children) {
        part.children.push_back(partOf(file, child, above));
    }
    above.erase(index);
    return part;
}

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

const ModelPart* Model::find(std::string_view name) const {
    return findIn(parts, name);
}

ModelRead readModel(const std::filesystem::path& file) {
    const std::string named = "model " + file.string() + ": ";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return {std::nullopt, named + "there is no such file"};
    }
    tinygltf::TinyGLTF reader;
    tinygltf::Model source;
    std::string readError;
    std::string warning;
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
    const size_t scene = source.defaultScene >= 0 ? static_cast<size_t>(source.defaultScene) : 0;
    if (scene >= source.scenes.size()) {
        return {std::nullopt, named + "its default scene is not there"};
    }
    try {
        Model model;
        std::set<int> above;
        for (int node : source.scenes[scene].nodes) {
            model.parts.push_back(partOf(source, node, above));
        }
        return {std::move(model), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, named + refusal.reason};
    }
}

}  // namespace engine
