#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/vehicles/Turret.h"
#include "game/weapons/Weapon.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// The hand weapons, the turrets and the pickups of the play scene, drawn
// from their packaged models.
class GearLooksTest : public testing_support::PlaySceneTest {
protected:
    void TearDown() override {
        // The roots are set through static calls and outlive the fixture, so without this the next
        // test would look for its assets in the trimmed copy.
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        PlaySceneTest::TearDown();
    }

    // Whether `look` is drawn by its model's parts `parts`, not a stand-in box.
    static testing::AssertionResult DrawnByParts(engine::Transform& look,
                                                 std::initializer_list<const char*> parts) {
        if (look.gameObject().getComponent<engine::MeshRenderer>()) {
            return testing::AssertionFailure() << "a stand-in box, not the model";
        }
        for (const char* part : parts) {
            // Just the part's first child is examined, so a part whose drawn shape hangs anywhere
            // else counts as not drawn.
            engine::Transform* found = look.find(part);
            if (!found || found->childCount() == 0 ||
                !found->child(0).gameObject().getComponent<engine::MeshRenderer>()) {
                return testing::AssertionFailure() << "no drawn part " << part;
            }
        }
        return testing::AssertionSuccess();
    }

    std::vector<game::Weapon*> Weapons() {
        return Player().getComponentsInChildren<game::Weapon>(true);
    }

    testing_support::TemporaryDirectory assets;
};

TEST_F(GearLooksTest, EveryHandWeaponIsItsModelWithItsMagazineAPartOfIt) {
    OpenPlayScene();
    const std::vector<game::Weapon*> weapons = Weapons();
    ASSERT_EQ(weapons.size(), 10u);
    for (game::Weapon* weapon : weapons) {
        SCOPED_TRACE(weapon->gameObject().name());
        engine::Transform* look = weapon->transform().find("Model");
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(DrawnByParts(*look, {"Body"}));
        // The placement gun has no magazine; every other weapon's reload
        // hides and shows its model's.
        engine::GameObject* magazine = weapon->magazine.get();
        if (weapon->type == game::WEAPON_TYPE::GRAVY) {
            EXPECT_EQ(magazine, nullptr);
        } else {
            ASSERT_NE(magazine, nullptr);
            // Addresses are compared, so the weapon must hold the very part inside its model; an
            // equal copy elsewhere would leave the visible magazine untouched by a reload.
            EXPECT_EQ(&magazine->transform(), look->find("Magazine"));
        }
    }
}

TEST_F(GearLooksTest, TheTurretsHeadAndBarrelsTurnWithItsPivots) {
    OpenPlayScene();
    engine::GameObject* turret = Object("Turret0");
    ASSERT_NE(turret, nullptr);
    engine::Transform* look = turret->transform().find("Model");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(DrawnByParts(*look, {"Base"}));
    const game::Turret* gun = turret->getComponent<game::Turret>();
    ASSERT_NE(gun, nullptr);
    // Searching from the pivots instead of from the look proves that the parts hang below what the
    // turret rotates.
    engine::Transform* head = gun->horizontal->find("Head");
    engine::Transform* barrels = gun->vertical->find("Barrels");
    ASSERT_TRUE(head && barrels) << "the turning parts are on the pivots the turret turns";
    EXPECT_TRUE(DrawnByParts(*gun->horizontal, {"Head"}));
    EXPECT_TRUE(DrawnByParts(*gun->vertical, {"Barrels"}));
    // Each part sits on its pivot, at the size the rest of the model has.
    for (engine::Transform* part : {head, barrels}) {
        EXPECT_LT(glm::length(part->position() - part->parent()->position()), 1e-4f);
        EXPECT_LT(glm::length(part->lossyScale() - look->lossyScale()), 1e-4f);
    }
    // Turned half round, the barrels face the other way.
    const engine::Vec3 ahead = barrels->forward();
    // Rotating the horizontal pivot alone must carry the barrels along, though they hang on the
    // vertical one. Opposite directions add up to nothing, as (0, 0, 1) and (0, 0, -1) do. The
    // barrels have to be level for this: a forward with y at 0.1 keeps it through the turn, and
    // the sum would be 0.2 long.
    gun->horizontal->rotate(engine::kVec3Up, 180.0f, engine::Space::Self);
    EXPECT_LT(glm::length(barrels->forward() + ahead), 1e-3f);
}

TEST_F(GearLooksTest, TheGunsLieInCratesAndTheFuelIsACan) {
    OpenPlayScene();
    for (const auto& [pickup, part] :
         {std::pair{"Pickup_Weapon1", "Crate"}, std::pair{"Pickup_Jetpack", "Can"}}) {
        engine::GameObject* look = Object(std::string(pickup) + "/Model");
        ASSERT_NE(look, nullptr) << pickup;
        EXPECT_TRUE(DrawnByParts(look->transform(), {part})) << pickup;
        // The look's origin has to be more than half its world height scale above its parent: at a
        // scale of 1, more than 0.5.
        EXPECT_GT(look->transform().position().y - look->transform().parent()->position().y,
                  look->transform().lossyScale().y * 0.5f)
            << pickup << " floats over its pad";
    }
}

// A model that is missing, where the game finds it.
struct Missing : testing_support::NamedCase {
    // Path of the look in the scene, as Object() takes it, not a path on disk.
    const char* file;
    // Resource name without its extension: the test adds ".glb" to delete the file and expects the
    // bare name in the log.
    const char* model;
};

class GearStandInTest : public GearLooksTest, public testing::WithParamInterface<Missing> {};

// The model's absence is logged once, however many things it draws, and a
// box stands in; a turret still has the pivots it turns.
TEST_P(GearStandInTest, IsLoggedAndABoxStandsIn) {
    // A full copy keeps every other model available, so one absence is tested at a time and the
    // packaged assets stay as they are.
    fs::copy(engine::Resources::defaultRoots().front(), assets.path(), fs::copy_options::recursive);
    fs::remove(assets.path() / (std::string(GetParam().model) + ".glb"));
    // This has to come before the scene opens, because the looks are checked as the scene built
    // them.
    engine::Resources::setRoots({assets.path()});
    OpenPlayScene();
    engine::GameObject* look = Object(GetParam().file);
    ASSERT_NE(look, nullptr);
    EXPECT_NE(look->getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(look->transform().childCount(), 0u);
    const std::string logged =
        "model \"" + std::string(GetParam().model) + "\" is missing; a plain box stands in";
    const auto& lines = log.texts();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [&](const std::string& line) { return line.find(logged) != std::string::npos; }),
              1);
    // Pickups have no turret above their look and skip this check.
    if (const game::Turret* gun = look->getComponentInParent<game::Turret>()) {
        EXPECT_TRUE(gun->horizontal && gun->vertical);
    }
}

// The inner braces fill the NamedCase base, which aggregate initialisation puts ahead of the
// struct's own fields; giving Missing a constructor would break these lists.
INSTANTIATE_TEST_SUITE_P(
    Models, GearStandInTest,
    testing::Values(Missing{{"Turret"}, "Turret0/Model", "Models/Turrets/Beam"},
                    Missing{{"Crate"}, "Pickup_Weapon1/Model", "Models/Pickups/WeaponCrate"},
                    Missing{{"FuelCan"}, "Pickup_Jetpack/Model", "Models/Pickups/FuelCan"}),
    testing_support::CaseName());

}  // namespace
