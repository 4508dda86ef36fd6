#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/render/ModelFile.h"
#include "engine/resource/Resources.h"
#include "tests/engine/support/NamedCase.h"

namespace testing_support {
namespace {

using engine::Model;
using engine::ModelPart;
using engine::Vec3;

// A packaged model of the hand weapons, the turret or the pickups, with the
// parts code finds in it by name.
struct GearModel : NamedCase {
    const char* model;
    std::vector<const char*> parts;
};

// Reads the case's model.
template <class Case>
class ReadGearModel : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        const auto file = engine::Resources::find(this->GetParam().model, ".glb");
        ASSERT_TRUE(file) << this->GetParam().model;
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

using GearModelTest = ReadGearModel<GearModel>;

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

INSTANTIATE_TEST_SUITE_P(
    Packaged, GearModelTest,
    ::testing::Values(GearModel{{"Pistol"}, "Models/Weapons/Pistol", {"Body", "Magazine"}},
                      GearModel{{"Rifle"}, "Models/Weapons/Rifle", {"Body", "Magazine"}},
                      GearModel{{"Shotgun"}, "Models/Weapons/Shotgun", {"Body", "Magazine"}},
                      GearModel{{"Sniper"}, "Models/Weapons/Sniper", {"Body", "Magazine"}},
                      GearModel{{"Revolver"}, "Models/Weapons/Revolver", {"Body", "Magazine"}},
                      GearModel{{"Rocket"}, "Models/Weapons/Rocket", {"Body", "Magazine"}},
                      GearModel{{"Syringe"}, "Models/Weapons/Syringe", {"Body", "Magazine"}},
                      GearModel{{"Water"}, "Models/Weapons/Water", {"Body", "Magazine"}},
                      GearModel{
                          {"Flamethrower"}, "Models/Weapons/Flamethrower", {"Body", "Magazine"}},
                      GearModel{{"Placement"}, "Models/Weapons/Placement", {"Body"}},
                      GearModel{{"Turret"}, "Models/Turrets/Beam", {"Base", "Head", "Barrels"}},
                      GearModel{{"WeaponCrate"}, "Models/Pickups/WeaponCrate", {"Crate"}},
                      GearModel{{"FuelCan"}, "Models/Pickups/FuelCan", {"Can"}}),
    CaseName());

// Where a part of a model lies from its middle, as its picture shows it:
// the part's middle's coordinate on `axis` (0 right, 1 up, 2 ahead) has the
// sign of `side`.
struct PartPlace : NamedCase {
    const char* model;
    const char* part;
    int axis;
    float side;
};

using GearPartTest = ReadGearModel<PartPlace>;

TEST_P(GearPartTest, LiesWhereThePictureShowsIt) {
    const ModelPart* part = model.find(GetParam().part);
    ASSERT_NE(part, nullptr);
    Vec3 low(1e9f);
    Vec3 high(-1e9f);
    for (const Vec3& corner : cornersOf(*part)) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    EXPECT_GT(GetParam().side * (low + high)[GetParam().axis], 0.05f);
}

constexpr int kRight = 0;
constexpr int kUp = 1;
constexpr int kAhead = 2;

INSTANTIATE_TEST_SUITE_P(
    Packaged, GearPartTest,
    ::testing::Values(
        PartPlace{{"PistolMagazineBelow"}, "Models/Weapons/Pistol", "Magazine", kUp, -1.0f},
        PartPlace{{"ShotgunShellsOnItsRight"}, "Models/Weapons/Shotgun", "Magazine", kRight, 1.0f},
        PartPlace{{"RevolverDrumBehind"}, "Models/Weapons/Revolver", "Magazine", kAhead, -1.0f},
        PartPlace{{"RocketAhead"}, "Models/Weapons/Rocket", "Magazine", kAhead, 1.0f},
        PartPlace{{"WaterTankOnTop"}, "Models/Weapons/Water", "Magazine", kUp, 1.0f},
        PartPlace{{"TurretBarrelsAhead"}, "Models/Turrets/Beam", "Barrels", kAhead, 1.0f}),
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
