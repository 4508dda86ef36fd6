#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/render/ModelFile.h"
#include "engine/resource/Resources.h"
#include "tests/engine/support/NamedCase.h"

namespace testing_support {
namespace {

using engine::Model;
using engine::ModelPart;
using engine::Vec3;

// Where a part lies from the model's middle: its middle's coordinate on
// `axis` (0 right, 1 up, 2 ahead) has the sign of `side`.
struct Lies {
    const char* part;
    int axis;
    float side;
};

// A packaged model of the hand weapons, the turret or the pickups, with the
// parts code finds in it by name.
struct GearModel : NamedCase {
    const char* model;
    std::vector<const char*> parts;
    std::optional<Lies> lies;
};

class GearModelTest : public ::testing::TestWithParam<GearModel> {
protected:
    void SetUp() override {
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        const auto file = engine::Resources::find(GetParam().model, ".glb");
        ASSERT_TRUE(file) << GetParam().model;
        engine::ModelRead read = engine::readModel(*file);
        ASSERT_TRUE(read.model) << read.error;
        model = std::move(*read.model);
    }

    // The corners of a part in the model's axes.
    static std::vector<Vec3> cornersOf(const ModelPart& part) {
        std::vector<Vec3> corners;
        for (const ModelPart::Piece& piece : part.pieces) {
            for (const engine::Mesh::Vertex& vertex : piece.mesh->vertices()) {
                corners.push_back(part.position + part.rotation * (part.scale * vertex.position));
            }
        }
        return corners;
    }

    Model model;
};

// Every block is closed and faces out: summed over its faces, the area times
// how far out each faces is three times the block's volume, which is more
// than nothing only when the normals point away from the inside.
TEST_P(GearModelTest, HasItsPartsAsBlocksFacingOutWithinTheUnitBox) {
    for (const char* name : GetParam().parts) {
        const ModelPart* part = model.find(name);
        ASSERT_NE(part, nullptr) << name;
        ASSERT_FALSE(part->pieces.empty()) << name;
    }
    for (const ModelPart& part : model.parts) {
        for (const ModelPart::Piece& piece : part.pieces) {
            const auto& vertices = piece.mesh->vertices();
            const auto& indices = piece.mesh->indices();
            float outwards = 0.0f;
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const engine::Mesh::Vertex& a = vertices[indices[i]];
                const Vec3 b = vertices[indices[i + 1]].position;
                const Vec3 c = vertices[indices[i + 2]].position;
                const float area = 0.5f * glm::length(glm::cross(b - a.position, c - a.position));
                outwards += area * glm::dot(a.normal, a.position);
            }
            EXPECT_GT(outwards, 0.0f) << part.name;
        }
        for (const Vec3& corner : cornersOf(part)) {
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_LE(std::abs(corner[axis]), 0.5f + 1e-4f) << part.name;
            }
        }
    }
}

TEST_P(GearModelTest, PutsItsPartsWhereThePictureShowsThem) {
    if (!GetParam().lies) {
        GTEST_SKIP() << "no part of its own placing";
    }
    const Lies& lies = *GetParam().lies;
    const ModelPart* part = model.find(lies.part);
    ASSERT_NE(part, nullptr);
    Vec3 low(1e9f);
    Vec3 high(-1e9f);
    for (const Vec3& corner : cornersOf(*part)) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    EXPECT_GT(lies.side * (low + high)[lies.axis], 0.05f);
}

constexpr int kRight = 0;
constexpr int kUp = 1;
constexpr int kAhead = 2;

INSTANTIATE_TEST_SUITE_P(
    Packaged, GearModelTest,
    ::testing::Values(
        GearModel{{"Pistol"},
                  "Models/Weapons/Pistol",
                  {"Body", "Magazine"},
                  Lies{"Magazine", kUp, -1.0f}},
        GearModel{
            {"Rifle"}, "Models/Weapons/Rifle", {"Body", "Magazine"}, Lies{"Magazine", kUp, -1.0f}},
        GearModel{{"Shotgun"},
                  "Models/Weapons/Shotgun",
                  {"Body", "Magazine"},
                  Lies{"Magazine", kRight, 1.0f}},
        GearModel{{"Sniper"},
                  "Models/Weapons/Sniper",
                  {"Body", "Magazine"},
                  Lies{"Magazine", kUp, -1.0f}},
        GearModel{{"Revolver"},
                  "Models/Weapons/Revolver",
                  {"Body", "Magazine"},
                  Lies{"Magazine", kAhead, -1.0f}},
        GearModel{{"Rocket"},
                  "Models/Weapons/Rocket",
                  {"Body", "Magazine"},
                  Lies{"Magazine", kAhead, 1.0f}},
        GearModel{{"Syringe"}, "Models/Weapons/Syringe", {"Body", "Magazine"}, std::nullopt},
        GearModel{
            {"Water"}, "Models/Weapons/Water", {"Body", "Magazine"}, Lies{"Magazine", kUp, 1.0f}},
        GearModel{{"Flamethrower"},
                  "Models/Weapons/Flamethrower",
                  {"Body", "Magazine"},
                  Lies{"Magazine", kAhead, -1.0f}},
        GearModel{{"Placement"}, "Models/Weapons/Placement", {"Body"}, std::nullopt},
        GearModel{{"Turret"},
                  "Models/Turrets/Beam",
                  {"Base", "Head", "Barrels"},
                  Lies{"Barrels", kAhead, 1.0f}},
        GearModel{{"WeaponCrate"}, "Models/Pickups/WeaponCrate", {"Crate"}, std::nullopt},
        GearModel{{"FuelCan"}, "Models/Pickups/FuelCan", {"Can"}, std::nullopt}),
    CaseName());

// The head turns about the upright through the turret's middle, and the
// barrels tip about their root, up on the head: their mouths lie ahead.
TEST(TurretModelTest, TurnsAboutItsPivots) {
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    const engine::ModelRead read =
        engine::readModel(engine::Resources::find("Models/Turrets/Beam", ".glb").value_or(""));
    ASSERT_TRUE(read.model) << read.error;
    const ModelPart* head = read.model->find("Head");
    const ModelPart* barrels = read.model->find("Barrels");
    ASSERT_TRUE(head && barrels);
    EXPECT_NEAR(head->position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(head->position.z, 0.0f, 1e-4f);
    EXPECT_GT(barrels->position.y, head->position.y);
    float mouth = -1.0f;
    for (const ModelPart::Piece& piece : barrels->pieces) {
        for (const engine::Mesh::Vertex& vertex : piece.mesh->vertices()) {
            EXPECT_GT(vertex.position.z, -0.2f) << "a barrel reaches behind its pivot";
            mouth = std::max(mouth, vertex.position.z);
        }
    }
    EXPECT_GT(mouth, 0.3f);
}

}  // namespace
}  // namespace testing_support
