/*
 * Turns a figure of blocks on joints into a skinned, animated glTF model and writes it to a file.
 * The joints become the first nodes, so a joint's index is also its node's index; the skin, the
 * parents' child lists and the clips' channels all rely on this, which is why the skeleton is
 * added before the meshes. Positions, turns and placements are mirrored into glTF's axes on the
 * way. An unknown joint in a clip ends the work with a message before the file is written.
 */
#include "tools/models/FigureGlbWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "tools/models/GltfBuffer.h"
#include "tools/models/GltfFile.h"

namespace models {

namespace {

using glm::vec3;

// Samples a second of a moving clip: fine enough that the straight blend
// between samples keeps the shape of the clip's curves.
constexpr float kSamplesPerSecond = 30.0f;
// Counts the steps between samples, so a short clip still gets nine samples.
constexpr int kFewestSamples = 8;

// The game's axes are glTF's mirrored across X (glTF's +X is the left of a
// model facing +Z): positions and turns cross over by flipping X.
vec3 mirrored(vec3 at) {
    return {-at.x, at.y, at.z};
}
// Mirroring across X keeps a turn about X and reverses turns about Y and Z: a quarter turn about Y
// becomes a quarter turn the other way. The constructor takes w first.
glm::quat mirrored(glm::quat turn) {
    return {turn.w, turn.x, -turn.y, -turn.z};
}
// The flip is its own inverse: the right one takes a point back to the game's axes, the left one
// brings the placed result over again. Two flips cancel in the determinant, so the matrix does not
// turn faces inside out.
glm::mat4 mirrored(const glm::mat4& placement) {
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), vec3(-1.0f, 1.0f, 1.0f));
    return flip * placement * flip;
}

// Every face has four corners of its own, since a corner shared between faces could not carry
// their different normals: 24 corners and 36 indices a box.
struct Box {
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<uint32_t> indices;
};

// A block's box in the file's axes at its joint's rest placement `bind`,
// each face wound counter-clockwise seen from outside.
Box boxAt(const looks::Block& block, const glm::mat4& bind) {
    const vec3 centre = mirrored(block.centre);
    // The size needs no mirroring, as a box is symmetric about its centre.
    const vec3 half = block.size * 0.5f;
    // The upper 3x3 part leaves out the shift, which must not move a normal. Using it directly
    // suits a placement that turns without uneven scaling.
    const glm::mat3 turn(bind);
    Box box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            vec3 normal(0.0f);
            normal[axis] = side;
            // Two axes across the face, in the order that winds it outwards.
            vec3 u(0.0f);
            vec3 v(0.0f);
            u[(axis + 1) % 3] = 1.0f;
            // Carrying the side's sign here makes u cross v equal the normal on both sides. For
            // axis 0 and side -1, u is +Y and v is -Z, whose cross product is -X.
            v[(axis + 2) % 3] = side;
            const auto first = static_cast<uint32_t>(box.positions.size());
            for (const auto& [a, b] :
                 std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
                // Multiplied component by component: with halves (1, 2, 3) on the +X face, a = -1
                // and b = 1 give the offset (1, -2, 3).
                const vec3 corner = centre + half * (normal + a * u + b * v);
                // Corners are stored where they stand at rest, in the space the inverse bind
                // matrices expect.
                box.positions.push_back(vec3(bind * glm::vec4(corner, 1.0f)));
                box.normals.push_back(glm::normalize(turn * normal));
            }
            // Two triangles sharing the diagonal from the first corner to the third, both wound
            // like the face.
            box.indices.insert(box.indices.end(),
                               {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    return box;
}

// Adds a new material on each call, even for a colour already used, and returns its index.
int addMaterial(tinygltf::Model& model, glm::vec4 colour) {
    tinygltf::Material material;
    material.pbrMetallicRoughness.baseColorFactor = {colour.r, colour.g, colour.b, colour.a};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 0.8;
    model.materials.push_back(material);
    return static_cast<int>(model.materials.size()) - 1;
}

// The box must have corners, as its bounds start from the first one. The joint's index has to fit
// the single byte it is stored in, 0 to 255.
tinygltf::Primitive primitiveOf(tinygltf::Model& model, const Box& box, int joint,
                                glm::vec4 colour) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const int positions = addAccessor(model, box.positions, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                      TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    // Readers need the bounds of the positions.
    vec3 low = box.positions.front();
    vec3 high = low;
    for (const vec3& at : box.positions) {
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    model.accessors[static_cast<size_t>(positions)].minValues = {low.x, low.y, low.z};
    model.accessors[static_cast<size_t>(positions)].maxValues = {high.x, high.y, high.z};
    primitive.attributes["POSITION"] = positions;
    primitive.attributes["NORMAL"] = addAccessor(model, box.normals, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                 TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    // Rigid skinning: every corner wholly on the block's joint.
    const std::vector<std::array<uint8_t, 4>> joints(box.positions.size(),
                                                     {static_cast<uint8_t>(joint), 0, 0, 0});
    // A corner has four joint slots whose weights must add up to 1; the three unused ones name
    // joint 0 at weight 0.
    const std::vector<std::array<float, 4>> weights(box.positions.size(), {1.0f, 0.0f, 0.0f, 0.0f});
    primitive.attributes["JOINTS_0"] =
        addAccessor(model, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4,
                    TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["WEIGHTS_0"] =
        addAccessor(model, weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                    TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.indices = addAccessor(model, box.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                    TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    primitive.material = addMaterial(model, colour);
    return primitive;
}

// The joints as nodes, their indices the joints' own, with the skin over
// them and its bind matrices.
void addSkeleton(tinygltf::Model& model, const looks::FigureLook& figure) {
    // The skin's joint list and the inverse binds are filled in step, because glTF pairs them by
    // position.
    tinygltf::Skin skin;
    std::vector<glm::mat4> inverseBinds;
    for (size_t i = 0; i < figure.joints.size(); ++i) {
        const looks::Joint& joint = figure.joints[i];
        tinygltf::Node node;
        node.name = joint.name;
        const vec3 at = mirrored(joint.position);
        // Relative to the parent's node, like the turn below; glTF combines them down the tree.
        node.translation = {at.x, at.y, at.z};
        const glm::quat turn = mirrored(looks::turnOf(joint.rotation));
        // glTF lists a turn as x, y, z, w.
        node.rotation = {turn.x, turn.y, turn.z, turn.w};
        model.nodes.push_back(node);
        const int parent = looks::jointIndex(figure, joint.parent);
        if (parent >= 0) {
            // The parent's node is looked up in the list being built, so a joint has to come after
            // its parent in the figure.
            model.nodes[static_cast<size_t>(parent)].children.push_back(static_cast<int>(i));
        } else {
            model.scenes[0].nodes.push_back(static_cast<int>(i));
            skin.skeleton = static_cast<int>(i);
        }
        skin.joints.push_back(static_cast<int>(i));
        // Takes a corner from its rest place into the joint's own space. With the joints at rest
        // the two placements cancel and the mesh stands as modelled.
        inverseBinds.push_back(glm::inverse(mirrored(looks::restPlacement(figure, i))));
    }
    skin.inverseBindMatrices =
        addAccessor(model, inverseBinds, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
    model.skins.push_back(skin);
}

// A skinned mesh node for each joint that carries blocks.
void addMeshes(tinygltf::Model& model, const looks::FigureLook& figure) {
    for (size_t j = 0; j < figure.joints.size(); ++j) {
        tinygltf::Mesh mesh;
        mesh.name = figure.joints[j].name + "Mesh";
        const glm::mat4 bind = mirrored(looks::restPlacement(figure, j));
        for (const looks::Block& block : figure.blocks) {
            // Blocks find their joint by name; one that names no joint of the figure ends up in no
            // mesh.
            if (block.joint == figure.joints[j].name) {
                mesh.primitives.push_back(
                    primitiveOf(model, boxAt(block, bind), static_cast<int>(j), block.colour));
            }
        }
        // glTF does not allow a mesh without primitives.
        if (mesh.primitives.empty()) {
            continue;
        }
        model.meshes.push_back(mesh);
        tinygltf::Node node;
        node.name = mesh.name;
        node.mesh = static_cast<int>(model.meshes.size()) - 1;
        // The one skin that addSkeleton has added.
        node.skin = 0;
        model.nodes.push_back(node);
        // Mesh nodes sit at the top of the scene, not under their joints: glTF ignores a skinned
        // mesh node's own placement, and the skin alone moves the corners.
        model.scenes[0].nodes.push_back(static_cast<int>(model.nodes.size()) - 1);
    }
}

int addSampler(tinygltf::Animation& animation, int input, int output) {
    tinygltf::AnimationSampler sampler;
    sampler.input = input;
    sampler.output = output;
    sampler.interpolation = "LINEAR";
    animation.samplers.push_back(sampler);
    return static_cast<int>(animation.samplers.size()) - 1;
}

// The target node is given as a joint's index, which holds because the joints' nodes come first.
void addChannel(tinygltf::Animation& animation, int sampler, int node, const char* path) {
    tinygltf::AnimationChannel channel;
    channel.sampler = sampler;
    channel.target_node = node;
    channel.target_path = path;
    animation.channels.push_back(channel);
}

// The clip as sampled turns (and shifts, where it moves a joint) of the
// joints' nodes, which rest at their joints' placements.
std::string addClip(tinygltf::Model& model, const looks::FigureLook& figure,
                    const looks::Clip& clip) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    for (const looks::Motion& motion : clip.motions) {
        const int joint = looks::jointIndex(figure, motion.joint);
        // Nothing is added to the model's animations then, and the message goes back to the
        // caller.
        if (joint < 0) {
            return "clip " + clip.name + " moves the unknown joint " + motion.joint;
        }
        const looks::Joint& rest = figure.joints[static_cast<size_t>(joint)];
        // A held motion needs just its two ends. Otherwise a clip of one second gets 30 steps and
        // so 31 samples, and one of 0.1 seconds gets the fewest, 8 steps and 9 samples. There are
        // at least two in either case, so the division by samples - 1 below is sound.
        const int samples =
            motion.curve == looks::Curve::Hold
                ? 2
                : std::max(kFewestSamples,
                           static_cast<int>(std::ceil(clip.seconds * kSamplesPerSecond))) +
                      1;
        std::vector<float> times;
        // glTF keeps a turn as x, y, z, w.
        std::vector<std::array<float, 4>> turns;
        std::vector<vec3> shifts;
        bool moves = false;
        for (int s = 0; s < samples; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(samples - 1);
            const looks::Offset offset = looks::sampleMotion(motion, t);
            times.push_back(t * clip.seconds);
            // A channel replaces the node's turn instead of adding to it, so the rest turn has to
            // be part of each sample. The offset stands on the right and so turns about the
            // joint's own rested axes.
            const glm::quat turn = mirrored(looks::turnOf(rest.rotation) * offset.rotation);
            turns.push_back({turn.x, turn.y, turn.z, turn.w});
            shifts.push_back(mirrored(rest.position + offset.position));
            // One shifted sample is enough to need the translation channel; without any, the node
            // keeps its rest position.
            moves = moves || offset.position != vec3(0.0f);
        }
        const int input =
            addAccessor(model, times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0);
        // glTF requires bounds on the times of a sampler. The samples run forward, so the first
        // and last are the bounds.
        model.accessors[static_cast<size_t>(input)].minValues = {times.front()};
        model.accessors[static_cast<size_t>(input)].maxValues = {times.back()};
        const int rotations =
            addAccessor(model, turns, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 0);
        addChannel(animation, addSampler(animation, input, rotations), joint, "rotation");
        if (moves) {
            const int positions =
                addAccessor(model, shifts, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 0);
            // Shares the times with the rotation; the shifts were taken at the same moments.
            addChannel(animation, addSampler(animation, input, positions), joint, "translation");
        }
    }
    // glTF animations have no events of their own, so they travel in the extras, which the format
    // leaves to applications.
    tinygltf::Value::Array events;
    for (const looks::ClipEvent& event : clip.events) {
        tinygltf::Value::Object entry;
        // An event's place is a fraction of the clip and is written in seconds: 0.5 in a clip of 2
        // seconds becomes 1.0.
        entry["time"] = tinygltf::Value(static_cast<double>(event.at * clip.seconds));
        entry["operation"] = tinygltf::Value(event.operation);
        events.emplace_back(std::move(entry));
    }
    if (!events.empty()) {
        tinygltf::Value::Object extras;
        extras["events"] = tinygltf::Value(std::move(events));
        animation.extras = tinygltf::Value(std::move(extras));
    }
    model.animations.push_back(animation);
    // Empty means that the clip was added.
    return {};
}

}  // namespace

std::string writeFigureGlb(const looks::FigureLook& figure, const std::filesystem::path& file) {
    tinygltf::Model model = emptyModel();
    addSkeleton(model, figure);
    addMeshes(model, figure);
    for (const looks::Clip& clip : figure.clips) {
        // The first problem ends the export here, so a faulty clip leaves `file` untouched.
        if (std::string problem = addClip(model, figure, clip); !problem.empty()) {
            return problem;
        }
    }
    return writeModelFile(model, file);
}

}  // namespace models
