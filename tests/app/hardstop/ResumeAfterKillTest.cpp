// The real game killed in the play scene some time after it kept its
// sandbox: the next play scene offers it back, and taking the offer puts
// every object where it stood when it was kept.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "game/sandbox/SandboxAutosave.h"
#include "game/sandbox/SandboxFile.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/sandbox/SandboxSlots.h"
#include "scenes/GameScenes.h"
#include "tests/app/hardstop/GameProcess.h"
#include "tests/support/SceneTest.h"

namespace hardstop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kRunTimeout = 180s;
constexpr std::string_view kOffer = "GameCanvas/ResumeOffer";

// A few paper targets and allies on the plaza.
game::SandboxFile Built() {
    game::SandboxFile file;
    file.sandbox.character.position = {5.0f, 0.01f, 0.0f};
    file.sandbox.character.fuel = 10.0f;
    for (int i = 0; i < 6; ++i) {
        const bool ally = i % 2 == 1;
        file.sandbox.objects.push_back(
            {.type = ally ? game::ITEM_TYPE::ALLIES : game::ITEM_TYPE::PAPER,
             .index = 0,
             .position = {-6.0f + 2.5f * static_cast<float>(i), 0.0f, 8.0f},
             .side = ally ? game::ITEM_TYPE::ALLIES : game::ITEM_TYPE::PAPER,
             .health = 100.0f});
    }
    return file;
}

class ResumeAfterKillTest : public testing_support::SceneTest {};

TEST_F(ResumeAfterKillTest, AKilledRunsSandboxIsOfferedAndComesBackAsKept) {
    const fs::path slots = game::SandboxSlots::Of(world().services()).folder();
    const fs::path kept = game::SandboxAutosave::FileIn(slots);
    const fs::path source = dataDirectory() / "built.sandbox";
    const game::SandboxFile built = Built();
    ASSERT_EQ(game::WriteSandboxFile(source, built), "");
    {
        // Long enough to pass the first 30 seconds of play many times over.
        GameProcess game({"--headless", "--frames", "100000", "--data-dir",
                          dataDirectory().string(), "--load-sandbox", source.string()},
                         dataDirectory() / "run.out");
        ASSERT_TRUE(game.started());
        const auto giveUp = std::chrono::steady_clock::now() + kRunTimeout;
        while (game.running() && !fs::exists(kept) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(game.killHard()) << "the run ended before it was killed";
    }
    ASSERT_TRUE(fs::exists(game::SandboxAutosave::MarkIn(slots)));
    const game::SandboxReading reading = game::ReadSandboxFile(kept);
    ASSERT_TRUE(reading.file) << reading.error;
    const std::vector<game::PlacedObject>& objects = reading.file->sandbox.objects;
    ASSERT_EQ(objects.size(), built.sandbox.objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i].type, built.sandbox.objects[i].type) << i;
        EXPECT_EQ(objects[i].side, built.sandbox.objects[i].side) << i;
    }

    // The killed run was a new player's: while the tutorial guides, the
    // offer waits, and it is still there for the next play scene.
    const auto openPlayScene = [this] {
        RestartEngine();
        scenes::registerScenes(scenes());
        scenes::startGame(scenes(), world(), scenes().buildIndexOf("Game"));
    };
    openPlayScene();
    Step(30);
    EXPECT_FALSE(Shows(kOffer));
    engine().store().setInt("Guide", 0);
    openPlayScene();
    Step(3);
    ASSERT_TRUE(Shows(kOffer));
    EXPECT_TRUE(game::SandboxMgr::Instance.in(world().services())->allItems.empty());
    Click(std::string(kOffer) + "/Window/Resume");
    EXPECT_FALSE(Shows(kOffer));

    const auto& placed = game::SandboxMgr::Instance.in(world().services())->allItems;
    ASSERT_EQ(placed.size(), objects.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_LT(glm::distance(placed[i]->transform().position(), objects[i].position), 0.001f)
            << i;
    }

    // Leaving the play scene by the way out takes the mark: no offer next time.
    Click("GameCanvas/CharacterControls/Setting");
    Click("GameCanvas/SettingPopup/Window/Buttons/SettingHome");
    Step(5);
    EXPECT_FALSE(fs::exists(game::SandboxAutosave::MarkIn(slots)));
}

}  // namespace
}  // namespace hardstop
