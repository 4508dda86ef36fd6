/*
 * Turns a look into a glTF model in memory and hands it to the file writer as the last step. Each
 * part becomes a mesh and a node, and each of its slabs is extruded into triangles, copied into
 * the model's one buffer and given a material. Nodes, meshes, accessors and materials refer to
 * each other by index, so each is appended before its index is used. An outline that cannot be
 * extruded ends the work before anything is written.
 */
#include "tools/models/GlbWriter.h"

#include <tiny_gltf.h>

#include <glm/common.hpp>

#include "tools/models/Extrude.h"
#include "tools/models/GltfBuffer.h"
#include "tools/models/GltfFile.h"

namespace models {

namespace {

// Adds a new material for each call, even when two slabs share a colour, and returns its index,
// which is the last place in the list.
int addMaterial(tinygltf::Model& model, const looks::Slab& slab) {
    tinygltf::Material material;
    material.pbrMetallicRoughness.baseColorFactor = {slab.colour.r, slab.colour.g, slab.colour.b,
                                                     slab.colour.a};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 0.8;
    // A glowing slab emits its own colour, so it stays visible without light; alpha has no part in
    // emission.
    if (slab.glows) {
        material.emissiveFactor = {slab.colour.r, slab.colour.g, slab.colour.b};
    }
    model.materials.push_back(material);
    return static_cast<int>(model.materials.size()) - 1;
}

}  // namespace

std::string writeGlb(const looks::Look& look, const std::filesystem::path& file) {
    tinygltf::Model model = emptyModel();
    const Footprint footprint = footprintOf(look);
    for (const looks::Part& part : look.parts) {
        // A part that turns sits at its pivot, its corners around it.
        const glm::vec3 pivot =
            part.pivot ? place(part.pivot->at, part.pivot->height, footprint) : glm::vec3(0.0f);
        tinygltf::Mesh mesh;
        mesh.name = part.name;
        for (const looks::Slab& slab : part.slabs) {
            Triangles triangles;
            if (!extrude(slab, footprint, triangles)) {
                return "a block of " + part.name + " has an outline that crosses itself";
            }
            // The node's translation adds the pivot back: a corner at x 3 with its pivot at x 2 is
            // stored as 1 and still shown at 3. Without a pivot this subtracts zero.
            for (glm::vec3& at : triangles.positions) {
                at -= pivot;
            }
            tinygltf::Primitive primitive;
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            const int positions =
                addAccessor(model, triangles.positions, TINYGLTF_COMPONENT_TYPE_FLOAT,
                            TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
            // Readers need the bounds of the positions.
            glm::vec3 low = triangles.positions.front();
            // Starting from a real corner rather than zero keeps the bounds tight for a block that
            // lies wholly to one side of the origin. It needs at least one position.
            glm::vec3 high = low;
            for (const glm::vec3& at : triangles.positions) {
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            model.accessors[static_cast<size_t>(positions)].minValues = {low.x, low.y, low.z};
            model.accessors[static_cast<size_t>(positions)].maxValues = {high.x, high.y, high.z};
            primitive.attributes["POSITION"] = positions;
            primitive.attributes["NORMAL"] =
                addAccessor(model, triangles.normals, TINYGLTF_COMPONENT_TYPE_FLOAT,
                            TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
            primitive.indices =
                addAccessor(model, triangles.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                            TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            primitive.material = addMaterial(model, slab);
            mesh.primitives.push_back(primitive);
        }
        model.meshes.push_back(mesh);
        tinygltf::Node node;
        node.name = part.name;
        node.mesh = static_cast<int>(model.meshes.size()) - 1;
        if (part.pivot) {
            node.translation = {pivot.x, pivot.y, pivot.z};
        }
        model.nodes.push_back(node);
        // Every part is a root of the scene, so turning one part's node leaves the others where
        // they are.
        model.scenes[0].nodes.push_back(static_cast<int>(model.nodes.size()) - 1);
    }
    return writeModelFile(model, file);
}

}  // namespace models
