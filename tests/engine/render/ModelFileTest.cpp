/*
 * Runs the engine's model reader over the packaged .glb files, then over copies damaged on
 * purpose. The first half finds files through the resource roots and checks what the reader
 * returns: drawable meshes, part placement, skinning onto joints and clip tracks. The second half
 * loads a packaged file with tinygltf, changes it in memory, writes the result to a temporary
 * folder and expects an error that names that file and holds the case's phrase. The damage
 * functions reach into fixed places such as mesh 0, node 0 and buffer 0, so they depend on how the
 * two source models are laid out.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtx/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ModelFile.h"
#include "engine/resource/Resources.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/support/TemporaryDirectory.h"

namespace testing_support {
namespace {

using engine::Model;
using engine::ModelPart;
using engine::ModelRead;
using engine::readModel;

// Falls back to the bare resource path when nothing is found, so a missing file shows up as a
// failed read that a test can report, not as access to an empty optional.
std::filesystem::path shippedModel(const char* resourcePath) {
    return engine::Resources::find(resourcePath, ".glb").value_or(resourcePath);
}

// Every model the build wrote, read as the game reads it.
std::vector<std::filesystem::path> shippedModels() {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& root : engine::Resources::defaultRoots()) {
        // The directory iterator throws on a path that does not exist, so a root without a Models
        // folder has to be skipped first.
        if (!std::filesystem::is_directory(root / "Models")) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Models")) {
            if (entry.path().extension() == ".glb") {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

// Walks the part tree depth first. A part with no pieces passes, since joints and sockets need not
// draw anything, but a piece that exists must have a mesh with indices. The ASSERT leaves only the
// current call, so the callers carry on with the remaining parts.
void expectDrawable(const std::vector<ModelPart>& parts, const std::string& file) {
    for (const ModelPart& part : parts) {
        EXPECT_FALSE(part.name.empty()) << file;
        for (const ModelPart::Piece& piece : part.pieces) {
            ASSERT_TRUE(piece.mesh) << file << " " << part.name;
            EXPECT_FALSE(piece.mesh->indices().empty()) << file << " " << part.name;
        }
        expectDrawable(part.children, file);
    }
}

TEST(ShippedModelTest, EveryModelReadsAndHasDrawableParts) {
    const std::vector<std::filesystem::path> files = shippedModels();
    // Without this, an empty list would let the loop below pass having read nothing.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) {
        const ModelRead read = readModel(file);
        ASSERT_TRUE(read.model) << read.error;
        EXPECT_FALSE(read.model->parts.empty()) << file;
        expectDrawable(read.model->parts, file.string());
    }
}

// Ships are placed by their collider's size: their model fills the unit box
// with the canopy ahead of the engines, lit from above on the top.
TEST(ShippedModelTest, ShipsHaveTheirPartsInTheUnitBox) {
    for (const char* ship : {"Models/Ships/Fighter", "Models/Ships/Carrier"}) {
        SCOPED_TRACE(ship);
        const ModelRead read = readModel(shippedModel(ship));
        ASSERT_TRUE(read.model) << read.error;
        for (const char* part : {"Hull", "Canopy", "Engines"}) {
            ASSERT_TRUE(read.model->find(part)) << part;
            // Also guards forwardOf below, which takes the first piece of a part without checking.
            ASSERT_FALSE(read.model->find(part)->pieces.empty()) << part;
        }
        // The bounds start inside out, so the first vertex replaces both of them.
        engine::Vec3 low(1e9f);
        engine::Vec3 high(-1e9f);
        // Positions are taken in each part's own axes, without adding the part's position or
        // visiting children, so the measured box is the model's only while the ship's parts are
        // top level and unmoved.
        for (const ModelPart& part : read.model->parts) {
            for (const ModelPart::Piece& piece : part.pieces) {
                for (const engine::Mesh::Vertex& vertex : piece.mesh->vertices()) {
                    low = glm::min(low, vertex.position);
                    high = glm::max(high, vertex.position);
                }
            }
        }
        EXPECT_NEAR(low.x, -0.5f, 1e-4f);
        EXPECT_NEAR(high.x, 0.5f, 1e-4f);
        EXPECT_NEAR(low.z, -0.5f, 1e-4f);
        EXPECT_NEAR(high.z, 0.5f, 1e-4f);
        // One vertex stands for the whole part, which is enough to order two parts that lie well
        // apart along Z.
        const auto forwardOf = [&](const char* name) {
            return read.model->find(name)->pieces[0].mesh->vertices()[0].position.z;
        };
        EXPECT_GT(forwardOf("Canopy"), forwardOf("Engines"));
    }
}

// A figure's parts follow its joints: each skinned box lands on its
// joint's part in that joint's axes, and its clips key the joints by their
// paths in the game's axes.
TEST(ShippedModelTest, FiguresAreSkinnedRigidlyOntoTheirJoints) {
    const ModelRead read = readModel(shippedModel("Models/Figures/EnemyTrooper"));
    ASSERT_TRUE(read.model) << read.error;
    const Model& figure = *read.model;
    ASSERT_EQ(figure.parts.size(), 1u) << "the skeleton's root alone, no mesh nodes";
    const ModelPart* leftArm = figure.find("LeftArm");
    ASSERT_TRUE(leftArm);
    EXPECT_NEAR(leftArm->position.x, -0.31f, 1e-5f) << "the figure's left is the game's -X";
    ASSERT_EQ(leftArm->pieces.size(), 1u);
    for (const engine::Mesh::Vertex& vertex : leftArm->pieces[0].mesh->vertices()) {
        // The arm's box hangs from its shoulder down its own -Y.
        EXPECT_LE(std::abs(vertex.position.x), 0.065f + 1e-4f);
        EXPECT_LE(vertex.position.y, 1e-4f);
        EXPECT_GE(vertex.position.y, -0.7f - 1e-4f);
    }
    EXPECT_TRUE(figure.find("WeaponSocket"));
    // The mesh node itself leaves no part behind, as its geometry now belongs to the joint.
    EXPECT_FALSE(figure.find("LeftArmMesh"));

    const engine::ModelClip* death = figure.findClip("Figure.Death");
    ASSERT_TRUE(death);
    EXPECT_NEAR(death->seconds, 0.9f, 1e-5f);
    const auto body = std::find_if(death->tracks.begin(), death->tracks.end(),
                                   [](const auto& track) { return track.path == "Body"; });
    // Must be an ASSERT, because the lines below dereference the iterator.
    ASSERT_NE(body, death->tracks.end());
    ASSERT_FALSE(body->positions.empty());
    // The last key leaves the body 0.13 above the origin: 0.95 less a drop of 0.82.
    EXPECT_NEAR(body->positions.back().y, 0.95f - 0.82f, 1e-4f);
    // Turns the body's up axis by the last key. A z below -0.95 puts that axis within about 18
    // degrees of straight backwards, as ahead is +Z.
    const engine::Vec3 fallen = glm::rotate(body->rotations.back(), engine::Vec3(0, 1, 0));
    EXPECT_LT(fallen.z, -0.95f) << "falls on its back";
    const auto head = std::find_if(death->tracks.begin(), death->tracks.end(),
                                   [](const auto& track) { return track.path == "Body/Head"; });
    EXPECT_NE(head, death->tracks.end());
}

// A broken copy of the fighter's file, made by changing what it holds.
struct BrokenCase : NamedCase {
    // Edits the loaded model in place, before it is written out again.
    std::function<void(tinygltf::Model&)> breakIt;
    const char* reason;
};

class BrokenModelTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    // Reads the shipped model `source`, breaks it as the case says, writes it
    // aside and expects our reader to refuse it, naming the file and why.
    void ExpectRefusedWhenBroken(const char* source) {
        tinygltf::TinyGLTF io;
        tinygltf::Model model;
        std::string error;
        std::string warning;
        ASSERT_TRUE(io.LoadBinaryFromFile(&model, &error, &warning, shippedModel(source).string()))
            << error;
        GetParam().breakIt(model);
        // The copy goes to the temporary folder, so the packaged model stays as it was for the
        // other tests.
        const std::filesystem::path file = folder.path() / "Broken.glb";
        // The flags embed images and buffers, turn pretty printing off and choose the binary form,
        // so the copy is a single .glb that needs no files beside it.
        ASSERT_TRUE(io.WriteGltfSceneToFile(&model, file.string(), true, true, false, true));
        const ModelRead read = readModel(file);
        EXPECT_FALSE(read.model);
        EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error;
        // The reason is matched as a part of the message, so the wording around it may change, but
        // a refusal for some other cause still fails the case.
        EXPECT_NE(read.error.find(GetParam().reason), std::string::npos) << read.error;
    }

    TemporaryDirectory folder;
};

TEST_P(BrokenModelTest, IsRefusedWithTheFileAndTheReason) {
    ExpectRefusedWhenBroken("Models/Ships/Fighter");
}

// Overwrites the start of the index data, found by adding the view's offset to the accessor's.
// Four bytes are written, which is exactly one index only if the file stores them as 32-bit
// values.
void firstIndexOutOfRange(tinygltf::Model& model) {
    const tinygltf::Accessor& indices =
        model.accessors[static_cast<size_t>(model.meshes[0].primitives[0].indices)];
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(indices.bufferView)];
    const uint32_t far = 1000000;
    std::memcpy(model.buffers[0].data.data() + view.byteOffset + indices.byteOffset, &far,
                sizeof(far));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenModelTest,
    ::testing::Values(
        BrokenCase{{"NoNormals"},
                   [](tinygltf::Model& m) { m.meshes[0].primitives[0].attributes.erase("NORMAL"); },
                   "no normals"},
        BrokenCase{{"IndexOutOfRange"}, firstIndexOutOfRange, "disagree"},
        BrokenCase{{"Lines"},
                   [](tinygltf::Model& m) { m.meshes[0].primitives[0].mode = TINYGLTF_MODE_LINE; },
                   "not made of triangles"},
        BrokenCase{{"NodeCycle"},
                   [](tinygltf::Model& m) { m.nodes[0].children = {0}; },
                   "its own ancestor"},
        BrokenCase{{"NoScene"},
                   [](tinygltf::Model& m) {
                       // The default scene is reset along with the list, so that it does not point
                       // at a scene that is gone.
                       m.scenes.clear();
                       m.defaultScene = -1;
                   },
                   "no scene"}),
    CaseName());

// A broken copy of a figure's file.
class BrokenFigureTest : public BrokenModelTest {};

// The derived fixture gives figures their own list of cases; on the base fixture, each test would
// run with the cases of both lists.
TEST_P(BrokenFigureTest, IsRefusedWithTheFileAndTheReason) {
    ExpectRefusedWhenBroken("Models/Figures/EnemyTrooper");
}

// The first skinned primitive's first vertex shared between two joints.
void spreadOverJoints(tinygltf::Model& model) {
    const tinygltf::Primitive& primitive = model.meshes[0].primitives[0];
    const tinygltf::Accessor& weights =
        model.accessors[static_cast<size_t>(primitive.attributes.at("WEIGHTS_0"))];
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(weights.bufferView)];
    // Two halves still add up to one, so the weights stay plausible and only the sharing between
    // joints is wrong. The vertex's other two weights keep their values.
    const float halves[2] = {0.5f, 0.5f};
    std::memcpy(model.buffers[0].data.data() + view.byteOffset + weights.byteOffset, halves,
                sizeof(halves));
}

// The name must belong to a clip in the model, as the search result is dereferenced unchecked.
tinygltf::Animation& clipNamed(tinygltf::Model& model, const char* name) {
    return *std::find_if(model.animations.begin(), model.animations.end(),
                         [&](const auto& clip) { return clip.name == name; });
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFigureTest,
    ::testing::Values(
        BrokenCase{{"SpreadOverJoints"}, spreadOverJoints, "spread over joints"},
        BrokenCase{
            {"NoWeights"},
            [](tinygltf::Model& m) { m.meshes[0].primitives[0].attributes.erase("WEIGHTS_0"); },
            "without joints and weights"},
        BrokenCase{{"JointOutsideTheScene"},
                   [](tinygltf::Model& m) { m.nodes[0].children.clear(); },
                   "not in the scene"},
        BrokenCase{{"ScaledClip"},
                   [](tinygltf::Model& m) { m.animations[0].channels[0].target_path = "scale"; },
                   "animates scale"},
        BrokenCase{
            {"CurvedKeys"},
            [](tinygltf::Model& m) { m.animations[0].samplers[0].interpolation = "CUBICSPLINE"; },
            "eases by CUBICSPLINE"},
        BrokenCase{{"EventWithoutTime"},
                   [](tinygltf::Model& m) {
                       // The event has an operation but no time, so only the missing field can be
                       // the cause.
                       tinygltf::Value::Object event;
                       event["operation"] = tinygltf::Value(std::string("OnSomething"));
                       tinygltf::Value::Object extras;
                       extras["events"] = tinygltf::Value(
                           tinygltf::Value::Array{tinygltf::Value(std::move(event))});
                       m.animations[0].extras = tinygltf::Value(std::move(extras));
                   },
                   "an event without a time and an operation"},
        BrokenCase{{"EventAfterTheEnd"},
                   [](tinygltf::Model& m) {
                       // Here both fields are present, which gets the event past the check for
                       // missing ones; 100 seconds then lies beyond the clip's end.
                       tinygltf::Value::Object event;
                       event["time"] = tinygltf::Value(100.0);
                       event["operation"] = tinygltf::Value(std::string("OnSomething"));
                       tinygltf::Value::Object extras;
                       extras["events"] = tinygltf::Value(
                           tinygltf::Value::Array{tinygltf::Value(std::move(event))});
                       clipNamed(m, "Figure.Idle").extras = tinygltf::Value(std::move(extras));
                   },
                   "a time within the clip"}),
    CaseName());

TEST(ModelFileTest, MissingOrNotGltfFilesAreRefused) {
    TemporaryDirectory folder;
    const std::filesystem::path text = folder.path() / "Text.glb";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // reader opens it.
    std::ofstream(text) << "not a model";
    const std::filesystem::path truncated = folder.path() / "Truncated.glb";
    {
        std::ifstream whole(shippedModel("Models/Ships/Fighter"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), {});
        // Half of the bytes keeps a valid start, so this file fails later in reading than the
        // plain text does. Binary mode on both streams keeps the bytes unchanged.
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    // The last entry is the folder itself: a path that exists but is not a file.
    for (const std::filesystem::path& file :
         {folder.path() / "Missing.glb", text, truncated, folder.path()}) {
        const ModelRead read = readModel(file);
        EXPECT_FALSE(read.model) << file;
        EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error;
    }
}

}  // namespace
}  // namespace testing_support
