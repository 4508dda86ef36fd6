#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/sandbox/SandboxMgr.h"
#include "tests/engine/support/NamedCase.h"
#include "tests/scenes/game/PlaySceneTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// The fighter placed with the placement gun, drawn from its packaged model
// (the carrier is locked in the picker until a video is watched).
class ShipModelTest : public testing_support::PlaySceneTest {
protected:
    void TearDown() override {
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        PlaySceneTest::TearDown();
    }

    // The drawn look of the fighter, placed now.
    engine::Transform* PlaceFighter() {
        Pick("Ships", 0);
        Fire(0.1f);
        Simulate(0.2f);
        if (Sandbox().allItems.size() != 1) {
            return nullptr;
        }
        return Sandbox().allItems.front()->transform().find("Ship/Model");
    }

    // The packaged assets copied, with the fighter's model broken by `breakIt`.
    void BreakTheFighter(void (*breakIt)(const fs::path&)) {
        fs::copy(engine::Resources::defaultRoots().front(), assets.path(),
                 fs::copy_options::recursive);
        breakIt(assets.path() / "Models" / "Ships" / "Fighter.glb");
        engine::Resources::setRoots({assets.path()});
    }

    testing_support::TemporaryDirectory assets;
};

TEST_F(ShipModelTest, APlacedShipIsDrawnByTheRigidPartsOfItsModel) {
    OpenPlayScene();
    engine::Transform* look = PlaceFighter();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->gameObject().getComponent<engine::MeshRenderer>(), nullptr)
        << "a stand-in box, not the model";
    for (const char* part : {"Hull", "Canopy", "Engines"}) {
        engine::Transform* found = look->find(part);
        ASSERT_NE(found, nullptr) << part;
        ASSERT_GT(found->childCount(), 0u) << part;
        EXPECT_NE(found->child(0).gameObject().getComponent<engine::MeshRenderer>(), nullptr)
            << part;
    }
}

void removeFile(const fs::path& file) {
    fs::remove(file);
}

void cutShort(const fs::path& file) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 3);
}

struct Fault : testing_support::NamedCase {
    void (*breakIt)(const fs::path&);
    const char* logged;
};

class ShipModelFaultTest : public ShipModelTest, public ::testing::WithParamInterface<Fault> {};

// Each fault is a log line naming the model; a box of the hull's size takes
// its place and the ship is placed as ever.
TEST_P(ShipModelFaultTest, IsLoggedAndABoxStandsIn) {
    BreakTheFighter(GetParam().breakIt);
    OpenPlayScene();
    engine::Transform* look = PlaceFighter();
    ASSERT_NE(look, nullptr);
    EXPECT_NE(look->gameObject().getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(look->childCount(), 0u);
    const auto& lines = log.texts();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find(GetParam().logged) != std::string::npos;
                            }),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ShipModelFaultTest,
    ::testing::Values(
        Fault{{"Missing"},
              removeFile,
              "model \"Models/Ships/Fighter\" is missing; a plain box stands in"},
        Fault{{"CutShort"}, cutShort, "Fighter.glb: Invalid glTF binary; a plain box stands in"}),
    testing_support::CaseName());

}  // namespace
